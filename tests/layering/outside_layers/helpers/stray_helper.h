#pragma once
// A source in a folder that is no layer of the stack: the check must name it.

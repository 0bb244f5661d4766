#pragma once
// A model header that reaches for Qt.
#include <QString>

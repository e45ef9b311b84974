#pragma once

#include <QString>

namespace banking::cli {

// One CSV field: quoted (with doubled quotes) when it holds a comma, a quote or a line end.
QString csvField(const QString& value);

// A JSON string literal of the value, control characters escaped.
QString jsonString(const QString& value);

}  // namespace banking::cli

#pragma once

#include <QString>

namespace banking::text {

// The text with accented letters and a set of symbols replaced by plain characters, as bank files accept
// them: "São João d'Ávila" gives "Sao Joao d Avila". Quotes and some symbols become blanks. Characters
// outside the table are kept as they are; among them Ü, ü, ð, ×, «, », ®, ´ and ·, which the files
// written so far have always carried unchanged.
QString RemoveAcentos(const QString& text);

}  // namespace banking::text

// Prepares a whole-process return benchmark on a host database (folder or server URI) that holds the demo
// data: adds N payment items awaiting their return and writes the layout's return (default cnab240; the
// names of `banking bank-layout`) that matches every one.
//   return_fixture --db DIR|URI --payments N --out FILE
//                  [--layout cnab240|bradescocnab240|bradesco|santander|itau]
// Prints the number of lines written and the bank whose reader reads them.

#include <QCoreApplication>
#include <QStringList>
#include <iostream>

#include "platform/db/open_location.h"
#include "platform/error.h"
#include "support/return_fixture.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString location, out, layoutName = QStringLiteral("cnab240");
  qint64 payments = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--db"))
      location = args[i + 1];
    else if (args[i] == QLatin1String("--payments"))
      payments = args[i + 1].toLongLong();
    else if (args[i] == QLatin1String("--out"))
      out = args[i + 1];
    else if (args[i] == QLatin1String("--layout"))
      layoutName = args[i + 1];
  }
  const banking::bench::Layout* layout = banking::bench::layoutNamed(layoutName);
  if (location.isEmpty() || out.isEmpty() || payments <= 0 || !layout) {
    std::cerr << "usage: return_fixture --db DIR|URI --payments N --out FILE "
                 "[--layout cnab240|bradescocnab240|bradesco|santander|itau]\n";
    return 2;
  }
  try {
    QSqlDatabase db = banking::db::openLocation(QStringLiteral("fixture"), location, false);
    const qint64 first = banking::bench::insertReturnItems(db, payments);
    banking::bench::writeReturn(out, *layout, payments, first);
    std::cout << banking::bench::returnLines(layout->returnFormat, payments) << ' ' << layout->bank << '\n';
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

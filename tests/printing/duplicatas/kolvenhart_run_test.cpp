// The Kolvenhart run: which duplicatas go into the file, the delivery-list statement, and that receivables
// are marked only once the file was written and the printer queue took it.

#include <gtest/gtest.h>

#include "duplicata_fixture.h"
#include "platform/error.h"

namespace banking::testing {
namespace {

class KolvenhartRun : public DuplicataFixture {
 protected:
  // Chooses the invoices on the screen and runs the whole Kolvenhart routine on it.
  void print(const QList<qint64>& notas) {
    tela->escolherNotas(notas);
    ex_impressao_duplicata_kolvenhart(tela.get());
  }
  // The duplicata states as the fixture sets them up.
  const QString kUntouched = QStringLiteral("101:G 102:G 103:I 104:G 105:G");
};

TEST_F(KolvenhartRun, MarksTheDuplicatasOnlyOnceTheQueueTookTheFile) {
  tela->filaDuplicata = QStringLiteral("duplicatas");
  // The refusing script exits with status 1 after writing its error line to standard error. That
  // line becomes the end of the Error's message.
  tela->programaFila = lp(false);
  try {
    print({12, 11});
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), QStringLiteral("A fila de impressão \"duplicatas\" recusou o trabalho: "
                                          "lp: Error - The printer or class does not exist."));
  }
  // The refused job marks nothing and leaves the printed list empty.
  EXPECT_EQ(estados(), kUntouched);
  EXPECT_TRUE(tela->duplicatasImpressas.isEmpty());

  tela->programaFila = lp(true);
  print({12, 11});
  // Receivable 103 was already 'I'; it is printed again and stays 'I'.
  EXPECT_EQ(estados(), QStringLiteral("101:I 102:I 103:I 104:G 105:G"));
  // Invoice 1234 first, its receivables in key order; 102, listed under both invoices, once.
  EXPECT_EQ(tela->duplicatasImpressas, (QList<qint64>{101, 102, 103}));
  const QString file = folder.filePath(QStringLiteral("Dup.txt"));
  EXPECT_EQ(tela->Arquivo_Duplicata, file);
  // The queue program receives -d, the queue name, -o raw and the file path, one per line as the
  // script records them.
  EXPECT_EQ(QString::fromUtf8(read(QStringLiteral("lp.args"))),
            QStringLiteral("-d\nduplicatas\n-o\nraw\n") + file + u'\n');
  const QByteArray bytes = read(QStringLiteral("Dup.txt"));
  EXPECT_EQ(bytes.count("\x1b\x0f\r\n"), 3);
  EXPECT_EQ(bytes.count("\r\n"), 3 * 36 + 1);
  const QList<QByteArray> lines = bytes.split('\n');
  // "A-1" is not padded to eight characters, so the due date starts at column 38 + 6 + 17 + 9 + 17
  // + 3 + 9 + 1 = 100.
  EXPECT_EQ(lines[9], QByteArray(38, ' ') + "001234" + QByteArray(17, ' ') + "12.345,60" +
                          QByteArray(17, ' ') + "A-1" + QByteArray(9, ' ') + "08/04/2026\r");
  // The second duplicata (102) is still under invoice 1234. The third (103) is under invoice 1300.
  EXPECT_EQ(lines[36 + 9].mid(38, 6), QByteArray("001234"));
  EXPECT_EQ(lines[72 + 9].mid(38, 6), QByteArray("001300"));
  // The screen keeps the words of the last duplicata.
  EXPECT_EQ(tela->Texto_Extenso, QStringLiteral("duzentos reais"));
  EXPECT_EQ(tela->Extenso_Linha1, QStringLiteral("DUZENTOS REAIS"));
}

TEST_F(KolvenhartRun, InvoicesBilledByTheirDeliveryListTakeTheAlternativeStatement) {
  print({13});
  // Invoice 13 belongs to delivery list 5. Its receivable 104 is found through the list's own
  // receivables, not through the invoice link.
  EXPECT_EQ(tela->Q_Romaneio, QVariant(qint64(5)));
  EXPECT_EQ(tela->SQL_Duplicata, tela->SQL_Duplicata_Alternativo);
  EXPECT_EQ(tela->duplicatasImpressas, (QList<qint64>{104}));
  EXPECT_EQ(estados(), QStringLiteral("101:G 102:G 103:I 104:I 105:G"));
  EXPECT_EQ(read(QStringLiteral("Dup.txt")).split('\n').value(9).mid(38, 6), QByteArray("001400"));

  // The next choice on the same screen starts from the base statement again.
  print({11});
  EXPECT_EQ(tela->duplicatasImpressas, (QList<qint64>{101, 102}));
}

TEST_F(KolvenhartRun, NothingFoundWritesNothingAndSaysSo) {
  const QStringList base = tela->SQL_Duplicata;
  // A delivery list without receivables of its own; no delivery list at all; no invoice chosen.
  for (const QList<qint64>& notas : {QList<qint64>{15}, QList<qint64>{16}, QList<qint64>{}}) {
    // The messages are cleared each round, so exactly one information message is expected per
    // choice.
    ui.clear();
    print(notas);
    EXPECT_EQ(ui.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Nenhuma duplicata encontrada para as notas fiscais escolhidas.")});
    EXPECT_EQ(tela->SQL_Duplicata, base);
  }
  // No case writes the file or changes a state.
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Dup.txt"))));
  EXPECT_EQ(estados(), kUntouched);
}

TEST_F(KolvenhartRun, AnAmountWithoutWordsIsLeftOutAndNamed) {
  // Receivable 105's negative amount has no words. It alone is skipped, and the warning names its
  // title and the invoice number padded to six digits.
  print({14, 11});
  EXPECT_EQ(tela->duplicatasImpressas, (QList<qint64>{101, 102}));
  EXPECT_EQ(estados(), QStringLiteral("101:I 102:I 103:I 104:G 105:G"));
  EXPECT_EQ(
      ui.texts(QStringLiteral("warning")),
      QStringList{QStringLiteral("Duplicata(s) sem valor ou com valor que não cabe nas linhas do extenso, "
                                 "não impressa(s): título N-1 da nota 001500.")});
  // Choosing only that invoice prints nothing.
  print({14});
  EXPECT_TRUE(tela->duplicatasImpressas.isEmpty());
  EXPECT_EQ(estados(), QStringLiteral("101:I 102:I 103:I 104:G 105:G"));
}

TEST_F(KolvenhartRun, TextPagesAreWrittenAndNeverSentToTheQueue) {
  tela->formatoArquivo = matrix::MatrixFormat::Text;
  tela->filaDuplicata = QStringLiteral("duplicatas");
  tela->programaFila = lp(false);
  // Text format writes one page per duplicata. No queue program is run, so the refusing script
  // raises nothing, yet the receivables are still marked.
  print({11});
  const QStringList pages = QString::fromUtf8(read(QStringLiteral("Dup.txt"))).split(u'\f');
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(pages[0].split(u'\n').value(16), QString(47, u' ') + QStringLiteral("Mercado Bom Preço Ltda"));
  EXPECT_EQ(pages[1].split(u'\n').value(24), QString(47, u' ') + QStringLiteral("CEM REAIS"));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("lp.args"))));
  EXPECT_EQ(estados(), QStringLiteral("101:I 102:I 103:I 104:G 105:G"));
}

TEST_F(KolvenhartRun, APreviewWritesTheFileOnly) {
  tela->visualizacao = true;
  tela->filaDuplicata = QStringLiteral("duplicatas");
  tela->programaFila = lp(true);
  print({11});
  // The preview writes both duplicatas to the file but neither calls the queue program nor marks
  // any receivable.
  EXPECT_EQ(read(QStringLiteral("Dup.txt")).count("\x1b\x0f"), 2);
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("lp.args"))));
  EXPECT_TRUE(tela->duplicatasImpressas.isEmpty());
  EXPECT_EQ(estados(), kUntouched);
}

}  // namespace
}  // namespace banking::testing

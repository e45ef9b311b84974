/*
 * Prints Kolvenhart duplicatas as one batch file. It runs the screen's duplicata SQL limited to
 * the invoices under key 0 of zelqa.clausula_in. When that finds nothing but the delivery list has
 * receivables, it falls back to the alternative SQL. It reads and sorts all rows, builds each
 * receivable's 36 lines and writes them to one file. Unless previewing, it hands the file to the
 * queue and marks every printed key in one transaction. The screen carries the SQL texts, file
 * path, format, queue, preview flag, amount-in-words fields and printed keys.
 */
#include "printing/duplicatas/kolvenhart_run.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

#include "frame/host_invoice_screen.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/matrix/queue_output.h"
#include "platform/matrix/spool_folder.h"
#include "platform/text/number_format.h"
#include "platform/ui/ui.h"
#include "printing/duplicatas/duplicata_extenso.h"
#include "printing/duplicatas/duplicata_rows.h"
#include "printing/duplicatas/kolvenhart_form.h"

namespace banking::printing::duplicatas {

namespace {

void abrirDuplicatas(frame::HostInvoiceScreen& tela, db::Query& q) {
  // Closed first so the same query can be reopened with the alternative SQL.
  q.close();
  // The invoice filter is appended after the screen's SQL, so SQL_Duplicata has to end where an
  // "and" condition can follow.
  tela.Q_Impressao_Duplicata = tela.SQL_Duplicata;
  tela.Q_Impressao_Duplicata
      << QStringLiteral(
             "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZELQA.CLAUSULA_IN WHERE CHAVE = 0) ")
      << QStringLiteral("order by nf.nota_saida");
  q.setSql(tela.Q_Impressao_Duplicata);
  q.open();
}

// Whether the screen's current delivery list carries receivables of its own.
bool romaneioTemTitulos(const frame::HostInvoiceScreen& tela, db::Database& db) {
  // Without a delivery list or a quantity SQL, the fallback is never tried.
  if (tela.Q_Romaneio.isNull() || !tela.Q_Romaneio.isValid() || tela.Q_Quantidade_Romaneio.isEmpty())
    return false;
  db::Query q(db);
  q.setSql(tela.Q_Quantidade_Romaneio);
  q.bind(QStringLiteral("SEQUENCIAL_ROMANEIO"), tela.Q_Romaneio);
  q.open();
  if (q.eof()) return false;
  const std::optional<text::Decimal> quantidade = valorDe(q, QStringLiteral("QUANTIDADE"));
  // Only a quantity above zero counts; null, blank or zero gives false.
  return quantidade && *quantidade > text::Decimal();
}

DuplicataKolvenhart lerDuplicata(const db::Query& q) {
  DuplicataKolvenhart d;
  d.chave = chaveDe(q, QStringLiteral("sequencial_titulo_receber"));
  d.dataEmissao = dataDe(q, QStringLiteral("data_emissao"));
  // A null invoice number becomes zero; it then sorts first and prints as 000000.
  d.notaSaida = valorDe(q, QStringLiteral("nota_saida")).value_or(text::Decimal());
  d.numeroTitulo = q.text(QStringLiteral("numero_titulo"));
  d.dataVencimento = dataDe(q, QStringLiteral("data_vencimento"));
  d.razaoSocial = q.text(QStringLiteral("razao_social"));
  d.endereco = q.text(QStringLiteral("endereco"));
  d.cidade = q.text(QStringLiteral("descricao"));
  d.uf = q.text(QStringLiteral("uf"));
  d.cep = q.text(QStringLiteral("cep"));
  d.cgc = q.text(QStringLiteral("cgc"));
  d.inscricaoEstadual = q.text(QStringLiteral("inscricao_estadual"));
  return d;
}

// QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as it
// was.
void gravar(const QString& caminho, const QByteArray& bytes) {
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
    throw Error(QStringLiteral("O arquivo de duplicatas %1 não pôde ser gravado: %2")
                    .arg(caminho, arquivo.errorString()));
}

}  // namespace

void Imprimir_Duplicatas_Kolvenhart(frame::HostInvoiceScreen& tela, db::Database& db, ui::Ui& ui) {
  tela.duplicatasImpressas.clear();
  if (tela.SQL_Duplicata.isEmpty())
    throw Error(
        QStringLiteral("Duplicatas: a tela de notas fiscais não informou a consulta das duplicatas."));

  db::Query q(db);
  abrirDuplicatas(tela, q);
  // The alternative SQL replaces SQL_Duplicata on the screen itself, so later calls on this screen
  // start from it.
  if (q.eof() && romaneioTemTitulos(tela, db) && !tela.SQL_Duplicata_Alternativo.isEmpty()) {
    tela.SQL_Duplicata = tela.SQL_Duplicata_Alternativo;
    abrirDuplicatas(tela, q);
  }
  if (q.eof()) {
    ui.information(QStringLiteral("Nenhuma duplicata encontrada para as notas fiscais escolhidas."));
    return;
  }

  struct Linha {
    DuplicataKolvenhart duplicata;
    std::optional<text::Decimal> valor;
  };
  QList<Linha> linhas;
  // All rows are read before the query closes. The amount stays optional so that a missing one can
  // be reported.
  for (; !q.eof(); q.next()) linhas.append({lerDuplicata(q), valorDe(q, QStringLiteral("valor"))});
  q.close();
  // The duplicatas of one invoice in receivable order, the same on every engine.
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
    // stable_sort keeps query order for rows with the same invoice and key.
    if (a.duplicata.notaSaida != b.duplicata.notaSaida) return a.duplicata.notaSaida < b.duplicata.notaSaida;
    return a.duplicata.chave < b.duplicata.chave;
  });

  QList<QStringList> duplicatas;
  QList<qint64> chaves;
  QSet<qint64> vistas;
  QStringList recusadas;
  for (Linha& linha : linhas) {
    DuplicataKolvenhart& d = linha.duplicata;
    // A receivable of two chosen invoices prints once, under the first.
    if (vistas.contains(d.chave)) continue;
    vistas.insert(d.chave);
    const std::optional<text::Decimal>& valor = linha.valor;
    const std::optional<ExtensoDuplicata> extenso = valor ? extensoKolvenhart(*valor) : std::nullopt;
    if (!extenso) {
      // Refused entries name both title and invoice, e.g. "título 3 da nota 001234".
      recusadas << QStringLiteral("título %1 da nota %2")
                       .arg(d.numeroTitulo, text::FormatFloat(QStringLiteral("000000"), d.notaSaida));
      continue;
    }
    d.valor = *valor;
    // Overwritten per duplicata; after the loop these fields hold the last accepted one's words.
    tela.Texto_Extenso = extenso->texto;
    tela.Extenso_Linha1 = extenso->linhas.value(0);
    tela.Extenso_Linha2 = extenso->linhas.value(1);
    tela.Extenso_Linha3 = extenso->linhas.value(2);
    duplicatas << linhasKolvenhart(d, extenso->linhas);
    chaves << d.chave;
  }

  // Built once and shown either in place of printing, when nothing is left, or after marking.
  const QString aviso =
      QStringLiteral(
          "Duplicata(s) sem valor ou com valor que não cabe nas linhas do extenso, não impressa(s): %1.")
          .arg(recusadas.join(QStringLiteral(", ")));
  if (duplicatas.isEmpty()) {
    ui.warning(aviso);
    return;
  }

  const bool texto = tela.formatoArquivo == matrix::MatrixFormat::Text;
  // Without a path on the screen, Dup.txt in the spool folder is used. The absolute path is
  // written back to the screen.
  const QString caminho =
      QFileInfo(tela.Arquivo_Duplicata.isEmpty() ? matrix::pastaSpool() + QStringLiteral("/Dup.txt")
                                                 : tela.Arquivo_Duplicata)
          .absoluteFilePath();
  gravar(caminho, texto ? paginasKolvenhart(duplicatas) : arquivoKolvenhart(duplicatas));
  tela.Arquivo_Duplicata = caminho;
  // Preview stops after writing: no queue, no marking, and duplicatasImpressas stays empty.
  if (tela.visualizacao) return;
  // Only the printer-file format is sent to a queue, and only when one is named; otherwise marking
  // follows the write directly.
  if (!texto && !tela.filaDuplicata.isEmpty()) {
    matrix::QueueOutput fila(tela.filaDuplicata, tela.programaFila);
    fila.sendFile(caminho);
  }

  // The file was written and the queue took it: only now are the duplicatas printed.
  db::Transaction transacao(db);
  // All keys are marked in one transaction; if any Marcar_Duplicata throws, the commit is not
  // reached and duplicatasImpressas stays empty.
  for (qint64 chave : chaves) Marcar_Duplicata(db, chave);
  transacao.commit();
  tela.duplicatasImpressas = chaves;
  // Refused duplicatas are reported only after the others are marked.
  if (!recusadas.isEmpty()) ui.warning(aviso);
}

}  // namespace banking::printing::duplicatas

/*
 * Lists the electronic batches, approved or sent according to the radio choice, and lets the user
 * sort them by a grid column. Sending or cancelling goes through the password dialog, after
 * checking the user's right and, for a send, that the account's remessa folder exists.
 * Q_Pagamento's current row is the batch every later step uses: abrirParametro reads its account's
 * parameters, and the dialog receives the screen itself. The constructor registers the screen in
 * F_Enviar_Pagamento_Banco, and the destructor clears that pointer only while it still points to
 * this screen.
 */
#include "remessa/send_screen.h"

#include <QFileInfo>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/error.h"
#include "platform/text/number_format.h"
#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/queries.h"
#include "remessa/remessa_state.h"

namespace banking::remessa {

namespace {

// The marker separates the base statement from the ORDER BY appended after it. A later click cuts
// at the marker, so the new order replaces the old one instead of being stacked after it.
const QString kMarcadorOrdem = QStringLiteral("/* Clausula ORDER BY */");

}  // namespace

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(frame::TDataModule_Library& dm)
    : Q_Pagamento(dm.Database1),
      Q_Parametro(dm.Database1),
      Q_Arquivo(dm.Database1),
      Q_Lote(dm.Database1),
      Q_Remessa(dm.Database1),
      dm_(dm) {
  Q_Pagamento.setSql(sql::pagamento());
  Q_Parametro.setSql(sql::parametro());
  Q_Arquivo.setSql(sql::arquivo());
  // Every payment of the batch, passed over twice (checked, then written): the rows are read column by
  // column and kept.
  Q_Arquivo.setManyRows(true);
  Q_Lote.setSql(sql::lote());
  Q_Remessa.setSql(sql::remessa());
  F_Enviar_Pagamento_Banco = this;
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() {
  if (F_Enviar_Pagamento_Banco == this) F_Enviar_Pagamento_Banco = nullptr;
}

const QList<TF_Enviar_Pagamento_Banco::GridColumn>& TF_Enviar_Pagamento_Banco::gridColumns() {
  static const QList<GridColumn> columns{
      {QStringLiteral("Chave"), QStringLiteral("SEQUENCIAL_PAGAMENTO")},
      {QStringLiteral("Banco"), QStringLiteral("CODIGO_BANCO")},
      {QStringLiteral("Conta"), QStringLiteral("NUMERO_CONTA")},
      {QStringLiteral("Data Criação"), QStringLiteral("DATA")},
      {QStringLiteral("Usuário"), QStringLiteral("USUARIO")},
      {QStringLiteral("Data Pagamento"), QStringLiteral("DATA_PAGAMENTO")},
      {QStringLiteral("Valor Total"), QStringLiteral("VALOR_TOTAL")},
  };
  return columns;
}

QString TF_Enviar_Pagamento_Banco::caption() const {
  return dm_.siLangDispatcher_Main.translate(QStringLiteral("Enviar Pagamento Eletrônico para o Banco"));
}

QString TF_Enviar_Pagamento_Banco::cell(int row, const QString& field) const {
  const QVariant v = Q_Pagamento.value(row, field);
  // Dates use the frame's short format. A null total is shown empty, and any other total with
  // digit groups and two decimals.
  if (field == QLatin1String("DATA") || field == QLatin1String("DATA_PAGAMENTO"))
    return db::storedDate(v).toString(QLatin1String(frame::kShortDateFormat));
  if (field == QLatin1String("VALOR_TOTAL"))
    return v.isNull() ? QString()
                      : text::FormatFloat(QStringLiteral("##,###,##0.00"), text::Decimal::fromVariant(v));
  return PaymentRow::variantText(v);
}

void TF_Enviar_Pagamento_Banco::FormShow() {
  RadioGroup1Click();
  // select_arquivo keeps Q_Arquivo's statement text as the constructor set it.
  select_arquivo = Q_Arquivo.sql();
}

void TF_Enviar_Pagamento_Banco::RadioGroup1Click() {
  Q_Pagamento.close();
  // Item 1 lists the sent batches, and any other index lists the approved ones.
  Q_Pagamento.bind(QStringLiteral("situacao"),
                   RadioGroup1ItemIndex == 1 ? QStringLiteral("E") : QStringLiteral("A"));
  Q_Pagamento.open();
  // Send is enabled only for an approved current row and cancel only for any other state. Both are
  // off without the right or with an empty list.
  if (dm_.Usuario_Envia_Banco() && !Q_Pagamento.isEmpty()) {
    const bool aprovado = Q_Pagamento.text(QStringLiteral("SITUACAO")) == QLatin1String("A");
    b_enviarEnabled = aprovado;
    b_cancelarEnabled = !aprovado;
  } else {
    b_enviarEnabled = false;
    b_cancelarEnabled = false;
  }
}

void TF_Enviar_Pagamento_Banco::DBGrid1TitleClick(const QString& fieldName) {
  // Only a column of the grid may become part of the statement.
  bool known = false;
  for (const GridColumn& c : gridColumns()) known = known || c.field == fieldName;
  if (!known) throw Error(QStringLiteral("Coluna de ordenação desconhecida: %1").arg(fieldName));

  ui::BusyCursor busy(frame::moduleUi());
  QString sql = Q_Pagamento.text();
  // The first click wraps the statement as "SELECT * FROM (<statement>) X" so that the order
  // applies to its result. A later click keeps only the text before the marker, which already
  // holds that wrapping.
  const int marcador = sql.indexOf(kMarcadorOrdem);
  if (marcador >= 0)
    sql = sql.left(marcador);
  else
    sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X");
  QStringList lines = sql.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  // Unquoted: every engine then finds the column whatever case it keeps the name in (a grid column is a
  // plain identifier, checked above).
  lines << kMarcadorOrdem << QStringLiteral("ORDER BY ") + fieldName;
  Q_Pagamento.close();
  Q_Pagamento.setSql(lines);
  Q_Pagamento.open();
}

bool TF_Enviar_Pagamento_Banco::conferirPermissao() {
  if (dm_.Usuario_Envia_Banco()) return true;
  frame::moduleUi().error(
      QStringLiteral("Usuário sem permissão para enviar ou cancelar pagamentos eletrônicos!"));
  return false;
}

void TF_Enviar_Pagamento_Banco::b_enviarClick() {
  // Nothing happens without the right or when there is no current row.
  if (!conferirPermissao() || Q_Pagamento.eof()) return;
  abrirParametro();
  const QString pasta =
      Q_Parametro.isEmpty() ? QString() : Q_Parametro.text(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"));
  // Without a parameter row the path is empty, which fails isDir, so the user is told.
  if (!QFileInfo(pasta).isDir()) {
    frame::moduleUi().information(QStringLiteral("O diretório ") + pasta +
                                  QStringLiteral(" não existe. Favor verificar."));
    return;
  }
  abrirSenha(QStringLiteral("E"), QStringLiteral("Confirme a senha para enviar..."));
}

void TF_Enviar_Pagamento_Banco::abrirParametro() {
  Q_Parametro.close();
  Q_Parametro.bind(QStringLiteral("sequencial_conta_corrente"),
                   Q_Pagamento.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
  Q_Parametro.open();
}

void TF_Enviar_Pagamento_Banco::b_cancelarClick() {
  if (!conferirPermissao() || Q_Pagamento.eof()) return;
  abrirSenha(QStringLiteral("C"), QString());
}

void TF_Enviar_Pagamento_Banco::abrirSenha(const QString& status, const QString& caption) {
  {
    TF_Enviar_Pagamento_Banco_Senha senha(dm_, *this);
    if (!caption.isEmpty()) senha.Caption = caption;
    senha.status = status;
    senha.FormShow();
    frame::moduleUi().showModal(senha);
  }
  reabrirPagamentos();
}

// The statement as last set is reused, so a sort order chosen in the grid stays.
void TF_Enviar_Pagamento_Banco::reabrirPagamentos() {
  Q_Pagamento.close();
  Q_Pagamento.open();
}

// The first row with that key becomes the current one. When there is no match, false is returned
// and the current row is left unchanged.
bool TF_Enviar_Pagamento_Banco::localizar(qint64 sequencialPagamento) {
  for (int row = 0; row < Q_Pagamento.recordCount(); ++row) {
    if (Q_Pagamento.value(row, QStringLiteral("SEQUENCIAL_PAGAMENTO")).toLongLong() == sequencialPagamento) {
      Q_Pagamento.setRecNo(row);
      return true;
    }
  }
  return false;
}

// Returns the caption, then a line of the column captions, then one line per row, with the cells
// formatted as cell does and joined by " | ".
QStringList TF_Enviar_Pagamento_Banco::describe() const {
  QStringList lines{caption()};
  QStringList captions;
  for (const GridColumn& c : gridColumns()) captions << c.caption;
  lines << captions.join(QStringLiteral(" | "));
  for (int row = 0; row < Q_Pagamento.recordCount(); ++row) {
    QStringList cells;
    for (const GridColumn& c : gridColumns()) cells << cell(row, c.field);
    lines << cells.join(QStringLiteral(" | "));
  }
  return lines;
}

}  // namespace banking::remessa

#include "remessa/pipeline.h"

#include <QFile>
#include <QFileInfo>

#include "frame/datamodule.h"
#include "frame/error_form.h"
#include "frame/library.h"
#include "platform/db/database.h"
#include "platform/error.h"
#include "platform/text/dates.h"
#include "platform/text/padding.h"
#include "platform/ui/ui.h"
#include "remessa/concurrent_change.h"
#include "remessa/log_report.h"
#include "remessa/messages.h"
#include "remessa/password_dialog.h"
#include "remessa/remessa_state.h"
#include "remessa/send_screen.h"

namespace banking::remessa {

namespace {

const Column kTipo("TIPO");
const Column kCodigoFornecedor("CODIGO_FORNECEDOR");
const Column kSequencialTituloPagar("SEQUENCIAL_TITULO_PAGAR");
const Column kCgcFornecedor("CGC_FORNECEDOR");

// Closes the remessa file however the run ends.
struct FechaArquivo {
  RemessaState& estado;
  ~FechaArquivo() {
    try {
      estado.Arquivo_Remessa.close();
    } catch (...) {
      // The run already ends with its own error; a second one while closing adds nothing.
    }
  }
};

}  // namespace

QString caminhoMaiusculo(const QString& caminho) {
  const QString nome = QFileInfo(caminho).fileName();
  return caminho.left(caminho.size() - nome.size()) + text::UpperAZ(nome);
}

Run::Run(Layout& l, TF_Enviar_Pagamento_Banco& t, TF_Enviar_Pagamento_Banco_Senha& s)
    : layout(l),
      tela(t),
      senha(s),
      agora_(frame::localNow()),
      dataPagamento_(PaymentRow::variantDate(t.Q_Pagamento.value(QStringLiteral("DATA_PAGAMENTO")))),
      linha_(t.Q_Arquivo) {}

db::Database& Run::db() const {
  return tela.dataModule().Database1;
}

ui::Ui& Run::ui() const {
  return frame::moduleUi();
}

RemessaState& Run::estado() const {
  return remessaState();
}

QString Run::tagSql() const {
  return QStringLiteral("/*PRG #") + layout.tag() + QStringLiteral("*/");
}

QVariant Run::pagamento(const QString& column) const {
  return tela.Q_Pagamento.value(column);
}

qint64 Run::sequencialPagamento() const {
  return pagamento(QStringLiteral("SEQUENCIAL_PAGAMENTO")).toLongLong();
}

QDate Run::dataPagamento() const {
  return dataPagamento_;
}

QVariant Run::parametro(const QString& column) const {
  if (!tela.Q_Parametro.isOpen() || tela.Q_Parametro.eof()) return QVariant();
  return tela.Q_Parametro.value(column);
}

QString Run::parametroTexto(const QString& column) const {
  return PaymentRow::variantText(parametro(column));
}

void Run::abrirPagamentos() {
  db::Query& q = tela.Q_Arquivo;
  // The payments in the order of their items, the batch's payables before its transfers (within each lote
  // for a layout that writes lotes): an explicit order, so that every engine gives the file's records the
  // same way. Rows without modality or service type (which belong to no lote) come first: the lote keys
  // are the ORDEM_ columns, null as empty. The rows are put in this order as they are read: a server
  // would otherwise write every wide row of the batch out once more to sort it.
  if (q.sql() != tela.select_arquivo) q.setSql(tela.select_arquivo);
  q.setRowOrder(layout.porLote()
                    ? QStringList{QStringLiteral("ORDEM_MODALIDADE"), QStringLiteral("ORDEM_FINALIDADE"),
                                  QStringLiteral("TIPO"), QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")}
                    : QStringList{QStringLiteral("TIPO"), QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")});
  q.bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"), sequencialPagamento());
  q.bind(QStringLiteral("DATA_PAGAMENTO"), dataPagamento());
  q.open();
  linha_.reset();
}

void Run::voltarAoPrimeiroPagamento() {
  tela.Q_Arquivo.rewind();
  linha_.reset();
}

bool Run::fimPagamentos() const {
  return tela.Q_Arquivo.eof();
}

void Run::proximoPagamento() {
  tela.Q_Arquivo.next();
}

void Run::registrar(const QString& mensagem, const PaymentRow& row) {
  registrar(mensagem, row.integer(kCodigoFornecedor), row.integer(kSequencialTituloPagar));
}

void Run::registrar(const QString& mensagem, qint64 codigoFornecedor, qint64 sequencialTituloPagar) {
  senha.Gravar_Log_Remessa(mensagem, codigoFornecedor, sequencialTituloPagar);
}

void Run::verificarTituloLiquidado(const PaymentRow& row) {
  if (row.text(kTipo) != QLatin1String("D")) return;
  if (!liquidados_) {
    // Every settled payable of the batch in one statement: on a server a statement per payment would be a
    // round trip per payment. The payables are the batch's own, as the rows checked here are.
    liquidados_.emplace();
    db::Query liquidados(
        db(),
        {QStringLiteral("SELECT ") + tagSql() +
             QStringLiteral(" T.sequencial_titulo_pagar, T.codigo_fornecedor from zelqa_fin.Titulo_Pagar T "),
         QStringLiteral("  where T.data_baixa is not null"),
         QStringLiteral("    and T.sequencial_titulo_pagar in (SELECT I.sequencial_titulo_pagar"),
         QStringLiteral("          from zelqa_fin.item_pagamento_eletronico I"),
         QStringLiteral("         where I.sequencial_pagamento = :sequencial_pagamento)")});
    liquidados.bind(QStringLiteral("sequencial_pagamento"), sequencialPagamento());
    for (liquidados.open(); !liquidados.eof(); liquidados.next())
      liquidados_->insert(liquidados.integer(QStringLiteral("sequencial_titulo_pagar")),
                          liquidados.integer(QStringLiteral("codigo_fornecedor")));
  }
  const qint64 titulo = row.integer(kSequencialTituloPagar);
  const auto liquidado = liquidados_->constFind(titulo);
  if (liquidado != liquidados_->constEnd()) registrar(mensagem::tituloLiquidado(), *liquidado, titulo);
}

void Run::verificarDocumentoFornecedor(const PaymentRow& row) {
  if (row.text(kTipo) != QLatin1String("D")) return;
  if (!pessoaFornecedor_) {
    // The supplier's code is bound, never spliced into the statement.
    pessoaFornecedor_.emplace(db());
    pessoaFornecedor_->setSql(
        {QStringLiteral("select ") + tagSql() + QStringLiteral(" tipo_pessoa from zelqa_mat.fornecedor"),
         QStringLiteral(" where codigo_fornecedor = :codigo_fornecedor")});
  }
  // A supplier's person type is read once per run: a batch pays the same suppliers many times.
  const qint64 fornecedor = row.integer(kCodigoFornecedor);
  auto conhecida = pessoas_.constFind(fornecedor);
  if (conhecida == pessoas_.constEnd()) {
    pessoaFornecedor_->bind(QStringLiteral("codigo_fornecedor"), fornecedor);
    pessoaFornecedor_->open();
    conhecida = pessoas_.insert(fornecedor, pessoaFornecedor_->eof()
                                                ? QString()
                                                : pessoaFornecedor_->text(QStringLiteral("tipo_pessoa")));
    pessoaFornecedor_->close();
  }
  const QString& pessoa = *conhecida;
  const QString numero = row.text(kCgcFornecedor);
  if (pessoa == QLatin1String("F")) {
    if (!senha.CheckCPF1(numero)) registrar(mensagem::cpfInvalido(numero), row);
  } else if (!senha.CheckCGC1(numero)) {
    registrar(mensagem::cnpjInvalido(numero), row);
  }
}

void Run::gravar(const QString& registro) {
  estado().Arquivo_Remessa.writeLine(registro);
}

void Run::executar() {
  // The rows are held from the checks to the end of the writing, and let go however the run ends.
  struct FechaLinhas {
    db::Query& q;
    ~FechaLinhas() { q.close(); }
  } fechaLinhas{tela.Q_Arquivo};
  abrirLinhas();
  validar();
  conferirLog();
  const QString pasta = conferirPasta();
  nomearArquivo(pasta);
  escreverArquivo();
  confirmar();
}

// The batch's payment rows; the problem flag starts at 0 and the remessa log empty, so that the log gate
// judges this run's lines only.
void Run::abrirLinhas() {
  senha.Limpar_Log_Remessa();
  tela.Q_Arquivo.close();
  abrirPagamentos();
  estado().problema = 0;
  layout.iniciar(*this);
}

// Every row is checked; each failure is a log line. The rows stay open for the writing.
void Run::validar() {
  for (; !fimPagamentos(); proximoPagamento()) layout.verificar(*this, linha_);
}

// A non-empty log is shown as a report and ends the run.
void Run::conferirLog() {
  db::Query log(
      db(), {QStringLiteral("Select ") + tagSql() + QStringLiteral(" * from zelqa_fin.log_remessa_pagfor"),
             QStringLiteral(" where sessao = :sessao")});
  log.bind(QStringLiteral("sessao"), sessaoLog());
  log.open();
  const bool vazio = log.eof();
  log.close();
  if (vazio) return;
  estado().problema = 1;
  try {
    TF_Relatorio_Log_Remessa_Pagfor relatorio;
    relatorio.QRLabelEmpresa =
        QStringLiteral("Empresa: ") + pagamento(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).toString();
    relatorio.QRLabelDataPagamento = QStringLiteral("Data Pagamento: ") + text::DateToStr(dataPagamento());
    relatorio.QRLabelNumeroPagamento =
        QStringLiteral("Número Pagamento: ") + QString::number(sequencialPagamento());
    relatorio.abrir(db());
    ui().previewReport(relatorio);
  } catch (const std::exception&) {
    // The report could not be prepared: the run ends the same way, with the same message.
  }
  ui().information(QStringLiteral("Envio do arquivo cancelado !"));
  throw Abort();
}

// The account's remessa folder must be set. A folder stored without its final separator gets one, so
// that the file lands inside it.
QString Run::conferirPasta() {
  QString pasta = parametroTexto(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"));
  if (pasta.trimmed().isEmpty()) {
    ui().error(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"));
    throw Abort();
  }
  if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  return pasta;
}

// The file's name: "PG" + day and month of today + the payment date's counter; while a file of that name
// exists the user names another one (or gives up).
void Run::nomearArquivo(const QString& pasta) {
  db::Query& q = tela.Q_Remessa;
  q.close();
  q.bind(QStringLiteral("data"), dataPagamento());
  q.bind(QStringLiteral("data_seguinte"), dataPagamento().addDays(1));
  q.open();
  const qint64 contador = q.eof() ? 0 : q.integer(QStringLiteral("remessa"));
  q.close();
  const QString hoje = text::DateToStr(agora_.date());
  contador_ = contador;
  nome_ =
      QStringLiteral("PG") + hoje.mid(0, 2) + hoje.mid(3, 2) + text::RetZero(QString::number(contador), 2);
  pasta_ = pasta;
  QString caminho = pasta + nome_ + layout.extensao();
  while (QFileInfo::exists(caminhoMaiusculo(caminho))) {
    ui().warning(QStringLiteral("O arquivo ") + caminhoMaiusculo(caminho) +
                 QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
    const auto escolhido = ui().openFile({QString(), caminho, QStringLiteral("REM"), QString()});
    if (!escolhido || escolhido->trimmed().isEmpty()) throw Abort();
    caminho = *escolhido;
    contador_ = -1;  // a name the user chose has no next number
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += QStringLiteral(".REM");
    nome_ = QFileInfo(caminho).completeBaseName();
  }
  caminho_ = caminhoMaiusculo(caminho);
}

// The file is created, the records written, the file closed and checked. A failure while writing
// ends the run: the problem flag is set, the file closed, the error reported, and the incomplete file
// removed so that nothing looks like a finished remessa.
void Run::escreverArquivo() {
  RemessaState& st = estado();
  FechaArquivo fecha{st};
  // Created only when the name is still free: another workstation sending a batch of the same day at the
  // same moment may have just taken it. The next number of the day is taken then, never its file.
  while (!st.Arquivo_Remessa.create(caminho_)) {
    if (!proximoNumero()) {
      ui().warning(QStringLiteral("O arquivo ") + caminho_ +
                   QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
      throw Abort();
    }
  }
  st.caminho = caminho_;
  st.detalhes = 0;
  senha.header_trailler = 0;
  senha.qtde_linhas = 0;
  senha.valor_pagar = text::Decimal();
  std::optional<QString> falha;
  try {
    layout.escrever(*this);
  } catch (const Abort&) {
    abandonarArquivo();
    throw;
  } catch (const Error& e) {
    falha = e.message();
  } catch (const std::exception& e) {
    falha = QString::fromUtf8(e.what());
  }
  if (falha) {
    abandonarArquivo();
    if (frame::library().F_Erro) frame::library().F_Erro->Translate(*falha);
    return;
  }
  tela.Q_Arquivo.close();
  st.Arquivo_Remessa.close();
  senha.Verifica_Arquivo();
}

bool Run::proximoNumero() {
  if (contador_ < 0 || contador_ >= 99) return false;
  ++contador_;
  nome_ = nome_.left(nome_.size() - 2) + text::RetZero(QString::number(contador_), 2);
  caminho_ = caminhoMaiusculo(pasta_ + nome_ + layout.extensao());
  return true;
}

void Run::abandonarArquivo() {
  RemessaState& st = estado();
  st.problema = 1;
  tela.Q_Arquivo.close();
  try {
    st.Arquivo_Remessa.close();
  } catch (...) {
    // The writing failed already; the file goes anyway.
  }
  QFile::remove(caminho_);
}

// Only a file that passed its check marks the batch as sent: the account's file counter, the file's
// name and the state, in one transaction.
void Run::confirmar() {
  if (estado().problema != 0) return;
  try {
    db::Transaction transacao(db());
    db::Query contador(
        db(),
        {QStringLiteral("UPDATE ") + tagSql() + QStringLiteral(" ZELQA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "),
         QStringLiteral("   SET SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "),
         QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL")});
    contador.bind(QStringLiteral("SEQUENCIAL"), pagamento(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
    contador.execute();
    db::Query nome(db(),
                   {QStringLiteral("UPDATE ") + tagSql() + QStringLiteral(" ZELQA_FIN.PAGAMENTO_ELETRONICO "),
                    QStringLiteral("   SET NOME_ARQUIVO = :nome_arquivo_puro "),
                    QStringLiteral("WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento ")});
    nome.bind(QStringLiteral("nome_arquivo_puro"), nome_);
    nome.bind(QStringLiteral("sequencial_pagamento"), sequencialPagamento());
    nome.execute();
    db::Query situacao(
        db(), {QStringLiteral("UPDATE ") + tagSql() + QStringLiteral(" ZELQA_FIN.PAGAMENTO_ELETRONICO "),
               QStringLiteral("   SET SITUACAO = 'E' "),
               QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"),
               QStringLiteral("   AND SITUACAO = 'A'")});
    situacao.bind(QStringLiteral("sequencial_pagamento"), sequencialPagamento());
    // Only while the batch is still approved: another workstation may have sent or changed it meanwhile
    // (on a server the account's counter row above makes such sends wait for each other).
    if (situacao.execute() != 1) {
      ui().error(lotePorOutroUsuario(sequencialPagamento()));
      throw Abort();
    }
    transacao.commit();
    estado().enviado = true;
  } catch (...) {
    // The batch stays approved: its file must not stay behind looking like a remessa that was sent.
    QFile::remove(caminho_);
    throw;
  }
  ui().information(layout.mensagemGerado(caminho_));
}

void executarGerador(Layout& layout, TF_Enviar_Pagamento_Banco** tela,
                     TF_Enviar_Pagamento_Banco_Senha* senha) {
  if (!tela || !*tela || !senha)
    throw Error(QStringLiteral("A tela de envio de pagamentos não está aberta."));
  if ((*tela)->Q_Pagamento.eof()) throw Error(QStringLiteral("Nenhum pagamento selecionado."));
  remessaState().enviado = false;
  Run run(layout, **tela, *senha);
  run.executar();
}

}  // namespace banking::remessa

// Santander's CNAB240 payment return: the records of Santander's remessa with the bank's fields filled in.
// One grid row per Segment A, I, J, N or O; Segments B and J-52, headers and trailers are passed over.

#include "retorno/readers/santander.h"

#include "frame/exports.h"
#include "frame/library.h"
#include "platform/ui/ui.h"
#include "retorno/febraban_verdict.h"

namespace banking::retorno {

namespace {

// Positions every record shares.
constexpr Field kBank{1, 3};
constexpr Field kLote{4, 4};
constexpr int kRecordType = 8;
constexpr int kSegment = 14;
constexpr Field kLoteModality{12, 2};  // lote header: the form of payment
constexpr int kRemessaCode = 143;      // file header: "1" in a remessa, "2" in a return
constexpr int kJ52Blank = 15;
constexpr Field kJ52Identifier{18, 2};
constexpr Field kOccurrences[5]{{231, 2}, {233, 2}, {235, 2}, {237, 2}, {239, 2}};

// clang-format off
constexpr SantanderSegment kSegments[] = {
//  seg   reference  fornecedor banco     agencia  dig.ag.  conta     dig.cc   account  documento  pagamento  vencimento pagamento
  {u'A', {74, 20},  {44, 30},  {21, 3},  {24, 5}, {29, 1}, {30, 12}, {42, 1}, true,    {120, 15}, {163, 15}, {94, 8},   {155, 8}},
  {u'I', {136, 20}, {33, 40},  {1, 3},   {},      {},      {},       {},      false,   {113, 15}, {113, 15}, {128, 8},  {128, 8}},
  {u'J', {183, 20}, {62, 30},  {1, 3},   {},      {},      {},       {},      false,   {100, 15}, {153, 15}, {92, 8},   {145, 8}},
  {u'N', {18, 20},  {58, 30},  {1, 3},   {},      {},      {},       {},      true,    {96, 15},  {96, 15},  {88, 8},   {88, 8}},
  {u'O', {123, 20}, {62, 30},  {1, 3},   {},      {},      {},       {},      false,   {108, 15}, {108, 15}, {92, 8},   {100, 8}},
};
// clang-format on

}  // namespace

std::span<const SantanderSegment> santanderSegments() {
  return kSegments;
}

SantanderReader::SantanderReader(frame::HostReturnScreen& screen, std::span<const SantanderSegment> segments,
                                 QString layoutName)
    : ReturnReader(screen, LookupSet::PayablesAndTransfers),
      segments_(segments),
      layoutName_(std::move(layoutName)) {}

// The file header is record type "0" of lote "0000"; the file trailer record type "9" of lote "9999".
bool SantanderReader::isFileHeader(const ReturnLine& line) const {
  return line.at(kRecordType) == u'0' && line.raw(kLote) == u"0000";
}

bool SantanderReader::isFileTrailer(const ReturnLine& line) const {
  return line.at(kRecordType) == u'9' && line.raw(kLote) == u"9999";
}

// A remessa is refused; a return confirms schedulings until a line says a payment was made.
void SantanderReader::fileKind(frame::HostReturnScreen& screen, const ReturnLine& header) {
  if (header.at(kRemessaCode) == u'1') {
    frame::moduleUi().warning(
        QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
    throw Abort();
  }
  screen.setConfirmationKind(1);
}

bool SantanderReader::examines(const ReturnLine& line) {
  const QChar recordType = line.at(kRecordType);
  if (recordType == u'1') {
    loteHeader_ = line.raw().toString();
    loteHeaderNumber_ = line.number();
    return false;
  }
  if (recordType != u'3') return false;
  segment_ = segmentOf(line);
  return segment_ != nullptr;
}

const SantanderSegment* SantanderReader::segmentOf(const ReturnLine& line) const {
  const QChar letter = line.at(kSegment);
  if (letter == u'J' && line.at(kJ52Blank) == u' ' && line.raw(kJ52Identifier) == u"52") return nullptr;
  for (const SantanderSegment& segment : segments_)
    if (segment.letter == letter) return &segment;
  return nullptr;
}

// The first occurrence code is the first field the verdict reads; the other four may be cut off with the
// blanks that end the line.
Field SantanderReader::verdictReach(const ReturnLine&) const {
  return kOccurrences[0];
}

bool SantanderReader::anyPaid(const ReturnLine& line) {
  for (const Field& f : kOccurrences)
    if (line.text(f) == febraban::kPago) return true;
  return false;
}

std::optional<ItemKey> SantanderReader::key(const ReturnLine& line) {
  // A payment confirmed anywhere in the file makes it a payment confirmation, whether or not its line
  // matches an item.
  if (!paymentConfirmation_ && anyPaid(line)) {
    paymentConfirmation_ = true;
    screen().setConfirmationKind(0);
    screen().setFileKindCaption(QStringLiteral("Confirmação de Pagamentos"));
  }
  return keyFromDigits(line.text(segment_->reference));
}

void SantanderReader::fill(GridRow& row, const ReturnLine& line, const ItemKey& key,
                           const PaymentItem& item) {
  const SantanderSegment& s = *segment_;
  row.text(Col::NUMERO_PAGAMENTO, key.numeroPagamento);
  row.text(Col::FORNECEDOR, line.text(s.fornecedor));
  row.number(Col::BANCO, line.number(s.banco));
  if (s.accountInCampoTotal) {
    row.account(line.text(s.agencia), line.text(s.digitoAgencia), line.number(s.contaCorrente),
                line.text(s.digitoContaCorrente));
  } else {
    row.payeeWithoutAccount();
  }
  row.number(Col::VALOR_DOCUMENTO, line.amount(s.valorDocumento));
  row.number(Col::VALOR_PAGAMENTO, line.amount(s.valorPagamento));
  row.date(Col::DATA_VENCIMENTO, line.optionalDate(s.dataVencimento));
  row.text(Col::TIPO, QString(item.tipo));
  row.number(Col::TIPO_DOCUMENTO, 0);
  if (loteHeaderNumber_ != 0)
    row.number(Col::FORMA_PAGAMENTO,
               ReturnLine(loteHeader_, loteHeaderNumber_, line.path()).number(kLoteModality));
  const Col occurrenceColumns[5]{Col::IR1, Col::IR2, Col::IR3, Col::IR4, Col::IR5};
  for (int i = 0; i < 5; ++i) row.text(occurrenceColumns[i], line.text(kOccurrences[i]));
  row.text(Col::NUMERO_TITULO,
           item.sequencialTituloPagar.isNull() ? QString() : item.sequencialTituloPagar.toString());
  row.number(Col::ID_TITULO_PAGAR_MODALIDADE,
             item.idTituloPagarModalidade.isNull()
                 ? std::nullopt
                 : std::optional(text::Decimal::fromVariant(item.idTituloPagarModalidade)));
  verdict(row, line, s);
  row.number(Col::CODIGO_BANCO, line.number(kBank));
}

void SantanderReader::verdict(GridRow& row, const ReturnLine& line, const SantanderSegment& s) {
  if (line.text(s.dataPagamento) == u"00000000") return;
  if (febraban::emAnaliseSeguranca(line.text(kOccurrences[0]))) return;
  if (anyPaid(line)) {
    row.text(Col::SITUACAO, QStringLiteral("OK"));
    row.number(Col::AGENDAMENTO, 0);
    row.date(Col::DATA_PAGAMENTO, line.date(s.dataPagamento));
  } else {
    row.text(Col::SITUACAO, QStringLiteral("REJEITADO"));
    row.number(Col::AGENDAMENTO, 0);
  }
}

void readSantander(frame::HostReturnScreen& screen) {
  SantanderReader(screen, santanderSegments()).run();
}

}  // namespace banking::retorno

using namespace banking;

// Santander's CNAB240 return.
BANKING_EXPORT void ex_processar_retorno_santander(frame::HostReturnScreen* screen) {
  frame::runHandler([screen] {
    if (!screen)
      throw Error(QStringLiteral("ex_processar_retorno_santander: a tela de retorno não foi informada."));
    const ui::BusyCursor busy(frame::moduleUi());
    retorno::readSantander(*screen);
  });
}

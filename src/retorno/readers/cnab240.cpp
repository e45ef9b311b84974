// The FEBRABAN CNAB240 payment return: the records of the CNAB240 remessa with the bank's fields filled in.
// One grid row per Segment A, J, O or N; Segments B, W and J-52, headers and trailers are passed over.

#include "retorno/readers/cnab240.h"

#include "frame/exports.h"
#include "frame/library.h"
#include "platform/ui/ui.h"
#include "retorno/febraban_verdict.h"
#include "retorno/return_reader.h"

namespace banking::retorno {

namespace {

// Positions every record shares.
constexpr Field kBank{1, 3};
constexpr Field kLote{4, 4};
constexpr int kRecordType = 8;
constexpr int kSegment = 14;
constexpr Field kLoteModality{12, 2};  // lote header
constexpr int kJ52Blank = 15;
constexpr Field kJ52Identifier{18, 2};
constexpr Field kOccurrences[5]{{231, 2}, {233, 2}, {235, 2}, {237, 2}, {239, 2}};

// How CAMPO_TOTAL shows the payee.
enum class Payee {
  Account,           // banco/agência-dígito/conta-dígito
  Name,              // banco/fornecedor
  AccountOfBank356,  // the account when the payee's bank is 356 (agency and account then read), else the name
};

// The fields a segment gives to the grid.
struct Segment {
  QChar letter;
  Field reference;  // own reference: the key of the payment item, and NUMERO_PAGAMENTO
  Field fornecedor;
  Field banco;
  Field agencia;
  Field digitoAgencia;
  Field contaCorrente;
  Field digitoContaCorrente;
  Field valor;  // VALOR_DOCUMENTO and VALOR_PAGAMENTO
  Field dataVencimento;
  Field dataPagamento;  // decides the verdict
  Payee payee;
};

// clang-format off
constexpr Segment kSegments[] = {
//  seg   reference   fornecedor  banco      agencia   dig.ag.  conta      dig.cc   valor       vencimento pagamento  payee
  {u'A', {74, 20},  {44, 30},  {21, 3},   {24, 5},  {29, 1}, {30, 12},  {42, 1}, {163, 15},  {94, 8},  {155, 8},  Payee::Account},
  {u'J', {183, 20}, {62, 30},  {18, 3},   {},       {},      {},        {},      {153, 15},  {92, 8},  {145, 8},  Payee::Name},
  {u'O', {123, 20}, {62, 30},  {18, 3},   {38, 4},  {},      {42, 7},   {},      {108, 15},  {92, 8},  {100, 8},  Payee::AccountOfBank356},
  {u'N', {18, 20},  {58, 30},  {1, 3},    {},       {},      {},        {},      {96, 15},   {88, 8},  {88, 8},   Payee::Account},
};
// clang-format on

const Segment* segmentOf(QChar letter) {
  for (const Segment& segment : kSegments)
    if (segment.letter == letter) return &segment;
  return nullptr;
}

class Cnab240Reader final : public ReturnReader {
 public:
  Cnab240Reader(frame::HostReturnScreen& screen, const Cnab240Switches& switches, QString layoutName)
      : ReturnReader(screen, switches.lookupSet), switches_(switches), layoutName_(std::move(layoutName)) {}

 protected:
  QString layoutName() const override { return layoutName_; }

  // The file header is record type "0" of lote "0000"; the file trailer record type "9" of lote "9999".
  bool isFileHeader(const ReturnLine& line) const override {
    return line.at(kRecordType) == u'0' && line.raw(kLote) == u"0000";
  }
  bool isFileTrailer(const ReturnLine& line) const override {
    return line.at(kRecordType) == u'9' && line.raw(kLote) == u"9999";
  }

  // Payments only: the header says nothing of the kind.
  void fileKind(frame::HostReturnScreen& screen, const ReturnLine&) override {
    screen.setConfirmationKind(0);
    screen.setFileKindCaption(QStringLiteral("Confirmação de Pagamentos"));
  }

  bool examines(const ReturnLine& line) override {
    const QChar recordType = line.at(kRecordType);
    if (recordType == u'1') {
      loteHeader_ = line.raw().toString();
      loteHeaderNumber_ = line.number();
      lastSegmentAReference_.clear();
      return false;
    }
    if (recordType != u'3') return false;
    segment_ = segmentOf(line.at(kSegment));
    if (!segment_ || isJ52(line) || isPixSegmentJ(line)) return false;
    if (segment_->letter == u'A') lastSegmentAReference_ = line.raw(segment_->reference).toString();
    return true;
  }

  // The first occurrence code, at the end of every examined segment, decides the verdict.
  Field verdictReach(const ReturnLine&) const override { return kOccurrences[0]; }

  std::optional<ItemKey> key(const ReturnLine& line) override {
    const QString reference = line.text(segment_->reference);
    return switches_.keyNumberOrZero ? keyFromNumberOrZero(reference) : keyFromDigits(reference);
  }

  void fill(GridRow& row, const ReturnLine& line, const ItemKey& key, const PaymentItem& item) override {
    const Segment& s = *segment_;
    row.text(Col::NUMERO_PAGAMENTO, key.numeroPagamento);
    row.text(Col::FORNECEDOR, line.text(s.fornecedor));
    const std::optional<text::Decimal> banco = line.number(s.banco);
    row.number(Col::BANCO, banco);
    const bool account = s.payee == Payee::Account ||
                         (s.payee == Payee::AccountOfBank356 && banco == text::Decimal::fromInt(356));
    if (account) {
      row.account(line.text(s.agencia), line.text(s.digitoAgencia), line.number(s.contaCorrente),
                  line.text(s.digitoContaCorrente));
    } else {
      row.payeeWithoutAccount();
    }
    const text::Decimal valor = line.amount(s.valor);
    row.number(Col::VALOR_DOCUMENTO, valor);
    row.number(Col::VALOR_PAGAMENTO, valor);
    row.date(Col::DATA_VENCIMENTO, line.optionalDate(s.dataVencimento));
    row.text(Col::TIPO, QString(item.tipo));
    row.number(Col::TIPO_DOCUMENTO, 0);
    row.number(Col::FORMA_PAGAMENTO, loteModality(line));
    const Col occurrenceColumns[5]{Col::IR1, Col::IR2, Col::IR3, Col::IR4, Col::IR5};
    for (int i = 0; i < 5; ++i) row.text(occurrenceColumns[i], line.text(kOccurrences[i]));
    row.text(Col::NUMERO_TITULO,
             item.sequencialTituloPagar.isNull() ? QString() : item.sequencialTituloPagar.toString());
    row.number(Col::ID_TITULO_PAGAR_MODALIDADE,
               item.idTituloPagarModalidade.isNull()
                   ? std::nullopt
                   : std::optional(text::Decimal::fromVariant(item.idTituloPagarModalidade)));
    febraban::veredito(row, line, kOccurrences[0], s.dataPagamento);
    row.number(Col::CODIGO_BANCO, line.number(kBank));
  }

 private:
  bool isJ52(const ReturnLine& line) const {
    if (line.at(kSegment) != u'J' || line.raw(kJ52Identifier) != u"52") return false;
    return switches_.j52ByIdentifierOnly || line.at(kJ52Blank) == u' ';
  }

  // The PIX form of Segment J, which repeats its Segment A: in a PIX lote, or with the own reference of the
  // lote's last Segment A.
  bool isPixSegmentJ(const ReturnLine& line) const {
    if (!switches_.pixSegmentJFollowsSegmentA || line.at(kSegment) != u'J') return false;
    const QStringView modality = QStringView(loteHeader_).mid(kLoteModality.start - 1, kLoteModality.width);
    if (loteHeaderNumber_ != 0 && (modality == u"45" || modality == u"47")) return true;
    return !lastSegmentAReference_.trimmed().isEmpty() &&
           line.raw(segment_->reference) == QStringView(lastSegmentAReference_);
  }

  // The modality of the current lote: positions 12-13 of the last lote header; empty before the first one.
  std::optional<text::Decimal> loteModality(const ReturnLine& line) const {
    if (loteHeaderNumber_ == 0) return std::nullopt;
    return ReturnLine(loteHeader_, loteHeaderNumber_, line.path()).number(kLoteModality);
  }

  Cnab240Switches switches_;
  QString layoutName_;
  const Segment* segment_ = nullptr;
  QString lastSegmentAReference_;
  QString loteHeader_;
  qint64 loteHeaderNumber_ = 0;
};

}  // namespace

void readCnab240(frame::HostReturnScreen& screen, const Cnab240Switches& switches,
                 const QString& layoutName) {
  Cnab240Reader(screen, switches, layoutName).run();
}

}  // namespace banking::retorno

using namespace banking;

// The generic FEBRABAN CNAB240 return.
BANKING_EXPORT void ex_processar_retorno_cnab240(frame::HostReturnScreen* screen) {
  frame::runHandler([screen] {
    if (!screen)
      throw Error(QStringLiteral("ex_processar_retorno_cnab240: a tela de retorno não foi informada."));
    const ui::BusyCursor busy(frame::moduleUi());
    retorno::readCnab240(*screen, {});
  });
}

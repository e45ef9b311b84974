// Itaú's 240-position payment return: the records of Itaú's remessa with the bank's occurrence codes and
// dates filled in. One grid row per payment, from its Segment A, J, O or N; every field is read where the
// remessa writes it (a tribute's Segment N by its tribute code).

#include "retorno/readers/itau.h"

#include "frame/exports.h"
#include "frame/library.h"
#include "platform/ui/ui.h"
#include "retorno/febraban_verdict.h"
#include "retorno/return_reader.h"

namespace banking::retorno {

namespace {

constexpr Field kBank{1, 3};
constexpr Field kLote{4, 4};
constexpr int kRecordType = 8;
constexpr int kSegment = 14;
constexpr int kFileCode = 143;          // file header: "1" a remessa, "2" a return
constexpr Field kLoteForm{12, 2};       // lote header: the lote's payment form
constexpr Field kJ52Identifier{18, 2};  // "52" in a Segment J-52
constexpr Field kTributeCode{18, 2};    // Segment N
constexpr Field kOccurrences[5]{{231, 2}, {233, 2}, {235, 2}, {237, 2}, {239, 2}};
constexpr Field kAllOccurrences{231, 10};

const char16_t* const kItau = u"341";

// How CAMPO_TOTAL shows the payee.
enum class Payee {
  Account,           // banco/agência-dígito/conta-dígito
  Name,              // banco/fornecedor
  AccountOfBank341,  // the account when the payee's bank is 341 (agency and account then read), else the name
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
  Field valorDocumento;
  Field valorPagamento;
  Field dataVencimento;
  Field dataPagamento;  // decides whether the line has a verdict
  Payee payee;
};

// clang-format off
constexpr Segment kSegments[] = {
//  seg   reference   fornecedor  banco     agencia   dig.ag.  conta      dig.cc   documento   pagamento   vencimento data pag.  payee
  {u'A', {74, 20},  {44, 30},  {21, 3},  {24, 5},  {29, 1}, {30, 12},  {42, 2}, {120, 15}, {163, 15}, {94, 8},  {155, 8},  Payee::Account},
  {u'J', {183, 20}, {62, 30},  {18, 3},  {},       {},      {},        {},      {100, 15}, {153, 15}, {92, 8},  {145, 8},  Payee::Name},
  {u'O', {175, 20}, {66, 30},  {18, 3},  {38, 4},  {},      {42, 7},   {},      {122, 15}, {122, 15}, {96, 8},  {137, 8},  Payee::AccountOfBank341},
  {u'N', {196, 20}, {166, 30}, {1, 3},   {},       {},      {},        {},      {},        {},        {},       {},        Payee::Account},
};

// Segment N: the amounts and dates of each tribute block, where the remessa writes them.
struct Tribute {
  QStringView code;
  Field valorDocumento;  // the tribute's value
  Field valorPagamento;  // the total paid
  Field dataVencimento;
  Field dataPagamento;
};

constexpr Tribute kTributes[] = {
//  code    documento   pagamento   vencimento  data pag.
  {u"01", {44, 14},  {86, 14},  {100, 8},  {100, 8}},  // GPS (no due date: the payment date)
  {u"02", {64, 14},  {106, 14}, {120, 8},  {128, 8}},  // DARF
  {u"03", {64, 14},  {106, 14}, {120, 8},  {128, 8}},  // DARF Simples
  {u"05", {83, 14},  {125, 14}, {139, 8},  {147, 8}},  // GARE-SP ICMS
  {u"07", {67, 14},  {95, 14},  {109, 8},  {117, 8}},  // IPVA
  {u"08", {67, 14},  {95, 14},  {109, 8},  {117, 8}},  // DPVAT
};
// clang-format on

const Segment* segmentOf(QChar letter) {
  for (const Segment& segment : kSegments)
    if (segment.letter == letter) return &segment;
  return nullptr;
}

class ItauReader final : public ReturnReader {
 public:
  explicit ItauReader(frame::HostReturnScreen& screen) : ReturnReader(screen, LookupSet::ByLetter) {}

 protected:
  QString layoutName() const override { return QStringLiteral("Itaú (240 posições)"); }

  // The file header is Itaú's record type "0" of lote "0000"; the file trailer record type "9" of lote
  // "9999".
  bool isFileHeader(const ReturnLine& line) const override {
    return line.raw(kBank) == kItau && line.raw(kLote) == u"0000" && line.at(kRecordType) == u'0';
  }
  bool isFileTrailer(const ReturnLine& line) const override {
    return line.raw(kLote) == u"9999" && line.at(kRecordType) == u'9';
  }

  // A remessa has the records of the return without the bank's answers: its segments would read as
  // rejected payments.
  void fileKind(frame::HostReturnScreen&, const ReturnLine& header) override {
    if (header.at(kFileCode) == u'1') {
      frame::moduleUi().warning(
          QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
      throw Abort();
    }
    showKind();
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
    if (!segment_) return false;
    if (segment_->letter == u'J') {
      // A Segment J-52 carries names, a QR code or a key where a Segment J has its reference: never a
      // payment of its own.
      if (line.raw(kJ52Identifier) == u"52") return false;
      // The Segment J of a PIX QR code repeats its Segment A: the payment is listed once, from Segment A.
      if (loteForm() == u"47") return false;
      if (!lastSegmentAReference_.trimmed().isEmpty() &&
          line.raw(segment_->reference) == QStringView(lastSegmentAReference_))
        return false;
    }
    if (segment_->letter == u'A') lastSegmentAReference_ = line.raw(segment_->reference).toString();
    return true;
  }

  // Any of the five occurrence codes may decide the verdict.
  Field verdictReach(const ReturnLine&) const override { return kAllOccurrences; }

  // Every examined line says whether the file confirms payments: one "00" anywhere makes it so.
  std::optional<ItemKey> key(const ReturnLine& line) override {
    tribute_ = nullptr;
    if (segment_->letter == u'N') {
      const QString code = line.text(kTributeCode);
      for (const Tribute& t : kTributes)
        if (t.code == code) tribute_ = &t;
      if (!tribute_)
        throw ConversionError(
            QStringLiteral("Arquivo retorno %1, linha %2, posições 018-019: \"%3\" não é um "
                           "tributo do leiaute do Itaú (01, 02, 03, 05, 07 ou 08).")
                .arg(line.path())
                .arg(line.number())
                .arg(line.raw(kTributeCode)));
    }
    paid_ = false;
    scheduled_ = false;
    for (const Field& f : kOccurrences) {
      const QString code = line.text(f);
      paid_ = paid_ || code == febraban::kPago;
      scheduled_ = scheduled_ || code == febraban::kAgendado;
    }
    if (paid_ && !anyPaid_) {
      anyPaid_ = true;
      showKind();
    }
    return keyFromDigits(line.text(segment_->reference));
  }

  void fill(GridRow& row, const ReturnLine& line, const ItemKey& key, const PaymentItem& item) override {
    const Segment& s = *segment_;
    row.text(Col::NUMERO_PAGAMENTO, key.numeroPagamento);
    row.text(Col::FORNECEDOR, line.text(s.fornecedor));
    const std::optional<text::Decimal> banco = line.number(s.banco);
    row.number(Col::BANCO, banco);
    const bool account = s.payee == Payee::Account ||
                         (s.payee == Payee::AccountOfBank341 && banco == text::Decimal::fromInt(341));
    if (account) {
      row.account(line.text(s.agencia), line.text(s.digitoAgencia), line.number(s.contaCorrente),
                  line.text(s.digitoContaCorrente));
    } else {
      row.payeeWithoutAccount();
    }
    const Field documento = tribute_ ? tribute_->valorDocumento : s.valorDocumento;
    const Field pagamento = tribute_ ? tribute_->valorPagamento : s.valorPagamento;
    const Field vencimento = tribute_ ? tribute_->dataVencimento : s.dataVencimento;
    const Field dataPagamento = tribute_ ? tribute_->dataPagamento : s.dataPagamento;
    row.number(Col::VALOR_DOCUMENTO, line.amount(documento));
    row.number(Col::VALOR_PAGAMENTO, line.amount(pagamento));
    row.date(Col::DATA_VENCIMENTO, line.optionalDate(vencimento));
    row.text(Col::TIPO, QString(item.tipo));
    row.number(Col::TIPO_DOCUMENTO, 0);
    row.number(Col::FORMA_PAGAMENTO, loteFormNumber(line));
    const Col occurrenceColumns[5]{Col::IR1, Col::IR2, Col::IR3, Col::IR4, Col::IR5};
    for (int i = 0; i < 5; ++i) row.text(occurrenceColumns[i], line.text(kOccurrences[i]));
    row.text(Col::NUMERO_TITULO,
             item.sequencialTituloPagar.isNull() ? QString() : item.sequencialTituloPagar.toString());
    row.number(Col::ID_TITULO_PAGAR_MODALIDADE,
               item.idTituloPagarModalidade.isNull()
                   ? std::nullopt
                   : std::optional(text::Decimal::fromVariant(item.idTituloPagarModalidade)));
    verdict(row, line, dataPagamento);
    row.number(Col::CODIGO_BANCO, line.number(kBank));
  }

  // A payment confirmation is always offered for processing; a scheduling confirmation only when it
  // rejected something.
  bool processButtonEnabled() const override { return anyPaid_ || rejected_; }

 private:
  // "00" anywhere: paid; otherwise "BD" anywhere: scheduled; otherwise rejected. A line without a date of
  // payment ("00000000"), or held by the bank's security analysis ("BS" first), has no verdict.
  void verdict(GridRow& row, const ReturnLine& line, Field dataPagamento) {
    if (line.text(dataPagamento) == u"00000000") return;
    if (febraban::emAnaliseSeguranca(line.text(kOccurrences[0]))) return;
    if (paid_ || scheduled_) {
      row.text(Col::SITUACAO, QStringLiteral("OK"));
      row.number(Col::AGENDAMENTO, paid_ ? 0 : 1);
      row.date(Col::DATA_PAGAMENTO, line.date(dataPagamento));
    } else {
      row.text(Col::SITUACAO, QStringLiteral("REJEITADO"));
      row.number(Col::AGENDAMENTO, 0);
      rejected_ = true;
    }
  }

  // The file's kind so far: payment confirmations once any line held "00", schedulings until then.
  void showKind() {
    screen().setConfirmationKind(anyPaid_ ? 0 : 1);
    screen().setFileKindCaption(anyPaid_ ? QStringLiteral("Confirmação de Pagamentos")
                                         : QStringLiteral("Confirmação de Agendamento"));
  }

  QStringView loteForm() const {
    if (loteHeaderNumber_ == 0) return {};
    return trimmedField(QStringView(loteHeader_).mid(kLoteForm.start - 1, kLoteForm.width));
  }

  // The payment form of the current lote: positions 12-13 of the last lote header; empty before the first.
  std::optional<text::Decimal> loteFormNumber(const ReturnLine& line) const {
    if (loteHeaderNumber_ == 0) return std::nullopt;
    return ReturnLine(loteHeader_, loteHeaderNumber_, line.path()).number(kLoteForm);
  }

  const Segment* segment_ = nullptr;
  const Tribute* tribute_ = nullptr;
  QString loteHeader_;
  qint64 loteHeaderNumber_ = 0;
  QString lastSegmentAReference_;
  bool paid_ = false;
  bool scheduled_ = false;
  bool anyPaid_ = false;
  bool rejected_ = false;
};

}  // namespace

void readItau(frame::HostReturnScreen& screen) {
  ItauReader(screen).run();
}

}  // namespace banking::retorno

using namespace banking;

// Itaú's 240-position payment return.
BANKING_EXPORT void ex_processar_retorno_itau(frame::HostReturnScreen* screen) {
  frame::runHandler([screen] {
    if (!screen)
      throw Error(QStringLiteral("ex_processar_retorno_itau: a tela de retorno não foi informada."));
    const ui::BusyCursor busy(frame::moduleUi());
    retorno::readItau(*screen);
  });
}

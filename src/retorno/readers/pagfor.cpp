// The Bradesco supplier-payment (PAGFOR) return: the 500-character records of the remessa with the bank's
// answers filled in. The header says whether the file confirms schedulings or payments; every detail record
// becomes a grid row, its verdict given by its five occurrence codes.

#include "retorno/readers/pagfor.h"

#include "frame/exports.h"
#include "frame/library.h"
#include "platform/ui/ui.h"
#include "retorno/return_reader.h"

namespace banking::retorno {

namespace {

constexpr int kRecordType = 1;
// Header.
constexpr Field kCommunicationCode{2, 8};
constexpr Field kServiceType{66, 2};
constexpr Field kConfirmationKind{68, 1};
constexpr int kProcessingType = 106;  // "0" in a remessa
// Detail.
constexpr Field kCgc{3, 15};
constexpr Field kFornecedor{18, 30};
constexpr Field kBanco{96, 3};
constexpr Field kAgencia{99, 5};
constexpr Field kDigitoAgencia{104, 1};
constexpr Field kConta{105, 13};
constexpr Field kDigitoConta{118, 2};
constexpr int kKindLetter = 120;
constexpr Field kReference{120, 16};       // own reference: a tracking code, or an item key without letter
constexpr Field kKeyAfterLetter{121, 15};  // the item key after the letter "D" or "T"
constexpr Field kVencimento{166, 8};
constexpr Field kValorDocumento{195, 10};
constexpr Field kValorPagamento{205, 15};
constexpr Field kTipoDocumento{250, 2};
constexpr Field kModalidade{264, 2};
constexpr Field kDataPagamento{266, 8};
constexpr Field kOccurrences[5]{{279, 2}, {281, 2}, {283, 2}, {285, 2}, {287, 2}};
constexpr Field kAllOccurrences{279, 10};
constexpr Field kNumeroTitulo{416, 35};

// The confirmation kind of a scheduling confirmation; any other kind confirms payments.
constexpr qint64 kScheduling = 1;

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (!isDigit(c)) return false;
  return true;
}

class PagforReader final : public ReturnReader {
 public:
  explicit PagforReader(frame::HostReturnScreen& screen) : ReturnReader(screen, LookupSet::ByLetter) {}

 protected:
  QString layoutName() const override { return QStringLiteral("PAGFOR Bradesco (500 posições)"); }

  // The header is record type "0" with the company's communication code and the service type "20"; it
  // reaches at least the processing type (106) that tells a remessa from a return.
  bool isFileHeader(const ReturnLine& line) const override {
    return line.at(kRecordType) == u'0' && line.raw().size() >= kProcessingType &&
           allDigits(line.raw(kCommunicationCode)) && line.raw(kServiceType) == u"20";
  }
  bool isFileTrailer(const ReturnLine& line) const override { return line.at(kRecordType) == u'9'; }

  void fileKind(frame::HostReturnScreen& screen, const ReturnLine& header) override {
    if (header.at(kProcessingType) == u'0') {
      frame::moduleUi().warning(
          QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
      throw Abort();
    }
    if (!isDigit(header.at(kConfirmationKind.start)))
      throw ConversionError(
          QStringLiteral("Arquivo retorno %1, linha %2, posição 068: \"%3\" não é um tipo de "
                         "confirmação válido (um dígito).")
              .arg(header.path())
              .arg(header.number())
              .arg(header.at(kConfirmationKind.start)));
    kind_ = header.at(kConfirmationKind.start).unicode() - u'0';
    screen.setConfirmationKind(int(kind_));
    screen.setFileKindCaption(kind_ == kScheduling ? QStringLiteral("Confirmação de Agendamento")
                                                   : QStringLiteral("Confirmação de Pagamentos"));
  }

  bool examines(const ReturnLine& line) override { return line.at(kRecordType) == u'1'; }

  // The five occurrence codes (279-288) decide the verdict.
  Field verdictReach(const ReturnLine&) const override { return kAllOccurrences; }

  // "D" or "T" and the item key after it; an item key without letter; for a tracked bill (modality 30) the
  // tracking code, which the remessa wrote whole in place of the reference.
  std::optional<ItemKey> key(const ReturnLine& line) override {
    letter_ = line.at(kKindLetter);
    const bool lettered = letter_ == u'D' || letter_ == u'T';
    tracked_ = letter_ != u'T' && line.text(kModalidade) == u"30";
    ItemKey key;
    if (lettered) key.letter = letter_;
    if (tracked_) {
      key.numeroPagamento = line.text(kReference);
      if (key.numeroPagamento.isEmpty()) return std::nullopt;
      return key;
    }
    key.numeroPagamento = line.text(lettered ? kKeyAfterLetter : kReference);
    // A key that is not a whole number matches nothing.
    if (!allDigits(key.numeroPagamento) || key.numeroPagamento.size() > 18) return std::nullopt;
    key.sequencial = key.numeroPagamento.toLongLong();
    return key;
  }

  std::optional<PaymentItem> match(PaymentItemLookup& lookup, const ReturnLine&,
                                   const ItemKey& key) override {
    return tracked_ ? lookup.byTrackingCode(key.numeroPagamento) : lookup.find(key);
  }

  void fill(GridRow& row, const ReturnLine& line, const ItemKey& key, const PaymentItem& item) override {
    row.text(Col::CGC, line.text(kCgc));
    row.text(Col::FORNECEDOR, line.text(kFornecedor));
    row.number(Col::BANCO, line.number(kBanco));
    row.account(line.text(kAgencia), line.text(kDigitoAgencia), line.number(kConta), line.text(kDigitoConta));
    const bool lettered = letter_ == u'D' || letter_ == u'T';
    row.text(Col::TIPO, lettered ? QString(letter_) : QStringLiteral("X"));
    row.text(Col::NUMERO_PAGAMENTO,
             tracked_ ? (item.sequencialItem.isNull() ? QStringLiteral("0") : item.sequencialItem.toString())
                      : key.numeroPagamento);
    row.number(Col::VALOR_DOCUMENTO, line.amount(kValorDocumento));
    row.number(Col::VALOR_PAGAMENTO, line.amount(kValorPagamento));
    row.number(Col::TIPO_DOCUMENTO, line.number(kTipoDocumento));
    row.number(Col::FORMA_PAGAMENTO, line.number(kModalidade));
    const Col occurrenceColumns[5]{Col::IR1, Col::IR2, Col::IR3, Col::IR4, Col::IR5};
    for (int i = 0; i < 5; ++i) row.text(occurrenceColumns[i], line.text(kOccurrences[i]));
    row.text(Col::NUMERO_TITULO, line.text(kNumeroTitulo));
    row.number(Col::ID_TITULO_PAGAR_MODALIDADE,
               item.idTituloPagarModalidade.isNull()
                   ? text::Decimal()
                   : text::Decimal::fromVariant(item.idTituloPagarModalidade));
    row.date(Col::DATA_VENCIMENTO, line.optionalDateYmd(kVencimento));
    verdict(row, line);
  }

  // A scheduling confirmation that rejected nothing leaves nothing to process.
  bool processButtonEnabled() const override { return kind_ != kScheduling || rejected_; }

 private:
  // "HF" accepts in either kind of file; "BD" and "HA" a scheduling, "BW" a payment. A line without a date
  // of payment or scheduling has no verdict.
  void verdict(GridRow& row, const ReturnLine& line) {
    if (line.text(kDataPagamento) == u"00000000") return;
    bool accepted = false;
    for (const Field& f : kOccurrences) {
      const QString code = line.text(f);
      if (code == u"HF" || (kind_ == kScheduling && (code == u"BD" || code == u"HA")) ||
          (kind_ != kScheduling && code == u"BW"))
        accepted = true;
    }
    if (accepted) {
      row.text(Col::SITUACAO, QStringLiteral("OK"));
      row.number(Col::AGENDAMENTO, kind_ == kScheduling ? 1 : 0);
      row.date(Col::DATA_PAGAMENTO, line.dateYmd(kDataPagamento));
    } else {
      row.text(Col::SITUACAO, QStringLiteral("REJEITADO"));
      row.number(Col::AGENDAMENTO, 0);
      if (kind_ == kScheduling) rejected_ = true;
    }
  }

  qint64 kind_ = 0;
  bool rejected_ = false;
  QChar letter_;
  bool tracked_ = false;
};

}  // namespace

void readPagfor(frame::HostReturnScreen& screen) {
  PagforReader(screen).run();
}

}  // namespace banking::retorno

using namespace banking;

// The Bradesco supplier-payment (PAGFOR) return.
BANKING_EXPORT void ex_processar_retorno_bradesco(frame::HostReturnScreen* screen) {
  frame::runHandler([screen] {
    if (!screen)
      throw Error(QStringLiteral("ex_processar_retorno_bradesco: a tela de retorno não foi informada."));
    const ui::BusyCursor busy(frame::moduleUi());
    retorno::readPagfor(*screen);
  });
}

#pragma once

#include <QString>
#include <span>

#include "frame/host_return_screen.h"
#include "retorno/return_reader.h"

namespace banking::retorno {

// Where a segment of a Santander-family CNAB240 return puts what the grid shows. A field of width 0 is one
// the segment does not have: its column stays empty.
struct SantanderSegment {
  QChar letter;
  Field reference;  // own reference: the item key, and NUMERO_PAGAMENTO
  Field fornecedor;
  Field banco;
  Field agencia;
  Field digitoAgencia;
  Field contaCorrente;
  Field digitoContaCorrente;
  // CAMPO_TOTAL: bank "/" agency "-" digit "/" account "-" digit (with the parts the segment has), or bank
  // "/" name.
  bool accountInCampoTotal;
  Field valorDocumento;
  Field valorPagamento;
  Field dataVencimento;
  Field dataPagamento;  // decides whether the line has a verdict
};

// The segments of Santander's return: A, I, J, N and O.
std::span<const SantanderSegment> santanderSegments();

// The reader of Santander's CNAB240 return (and the base of the readers that follow it): one grid row per
// Segment A, I, J (not J-52), N or O of a payment item still awaiting its return. The file is refused when
// it is a remessa (file header 143: "1"). It confirms payments, and may be processed, when any occurrence
// code of any examined line is "00" (decided before the line is matched); the verdict of a line is "OK" with
// its date of payment when one of its five codes is "00", "REJEITADO" otherwise, none when its date of
// payment is "00000000" or its first code "BS" (under the bank's security analysis). References carry no
// kind letter: they are looked up among payables and transfers.
class SantanderReader : public ReturnReader {
 public:
  SantanderReader(frame::HostReturnScreen& screen, std::span<const SantanderSegment> segments,
                  QString layoutName = QStringLiteral("CNAB240 do Santander"));

 protected:
  QString layoutName() const override { return layoutName_; }
  bool isFileHeader(const ReturnLine& line) const override;
  bool isFileTrailer(const ReturnLine& line) const override;
  void fileKind(frame::HostReturnScreen& screen, const ReturnLine& header) override;
  bool examines(const ReturnLine& line) override;
  Field verdictReach(const ReturnLine& line) const override;
  std::optional<ItemKey> key(const ReturnLine& line) override;
  void fill(GridRow& row, const ReturnLine& line, const ItemKey& key, const PaymentItem& item) override;
  bool processButtonEnabled() const override { return paymentConfirmation_; }

  // The segment of a detail line the reader examines; nullptr for one it passes over (Segment B, J-52).
  virtual const SantanderSegment* segmentOf(const ReturnLine& line) const;
  // SITUACAO, AGENDAMENTO and DATA_PAGAMENTO of an examined line.
  virtual void verdict(GridRow& row, const ReturnLine& line, const SantanderSegment& segment);

  // Whether any occurrence code of the line is "00".
  static bool anyPaid(const ReturnLine& line);

 private:
  std::span<const SantanderSegment> segments_;
  QString layoutName_;
  const SantanderSegment* segment_ = nullptr;
  QString loteHeader_;
  qint64 loteHeaderNumber_ = 0;
  bool paymentConfirmation_ = false;
};

// Reads a Santander return into the return screen's grid. Raises what ends the read (a file that cannot be
// opened, a conversion error); the rows posted before stay.
void readSantander(frame::HostReturnScreen& screen);

}  // namespace banking::retorno

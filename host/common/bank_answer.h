#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace banking::host {

// What the bank answers for one payment: its occurrence codes and the date of payment (or of scheduling).
struct BankAnswer {
  QString occurrences;
  QString paymentDate;  // DDMMYYYY
};

// The bank's side of the demo: turns the lines of a CNAB240 remessa into the bank's return. The file header
// says "return" (position 143), and every payment segment (A, J, O, N; not J-52) gets the bank's occurrence
// codes (231-240) and its date of payment at the segment's place; a Segment A also gets the amount actually
// paid (163-177), which is the amount sent (120-134). `answerFor` receives the own reference the remessa
// wrote, once per payment: the PIX form of Segment J that Bradesco's remessa writes after a PIX payment's
// Segment A (the same own reference) gets that payment's answer. A payment it gives no answer for is left as
// sent. Bradesco's CNAB240 remessa is answered the same way.
QStringList answerCnab240Remessa(
    QStringList lines, const std::function<std::optional<BankAnswer>(const QString& reference)>& answerFor);

// Whether the lines are a Bradesco supplier-payment (PAGFOR) remessa: 500-character records, the first one
// its header (record type "0", service type "20").
bool isPagforRemessa(const QStringList& lines);

// The same for a PAGFOR remessa: the header says which confirmation the file is (position 68: "1" a
// scheduling confirmation, "2" a payment confirmation) and that it is a return (106), and every detail gets
// the bank's five occurrence codes (279-288) and the date of payment or scheduling (266-273, YYYYMMDD).
// `answerFor` receives the own reference the remessa wrote (120-135: D6201, or a tracking code).
QStringList answerPagforRemessa(
    QStringList lines, bool scheduling,
    const std::function<std::optional<BankAnswer>(const QString& reference)>& answerFor);

// Whether the lines are an Itaú 240-position remessa: its first record is Itaú's file header (341, lote 0000,
// record type 0).
bool isItauRemessa(const QStringList& lines);

// The same for Itaú's remessa: the file header says "return" (143), and every payment segment (A, J, O, N;
// not B or J-52) gets the bank's occurrence codes (231-240) and its date of payment where that segment keeps
// it (a Segment N by its tribute code); a Segment A also gets the amount paid (163-177), the amount sent. The
// Segment J of a PIX QR code gets its Segment A's answer.
QStringList answerItauRemessa(
    QStringList lines, const std::function<std::optional<BankAnswer>(const QString& reference)>& answerFor);

}  // namespace banking::host

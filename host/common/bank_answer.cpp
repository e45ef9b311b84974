/*
 * Simulates the bank's return by rewriting a remessa's fixed-width lines. Each answer function
 * takes the lines by value and walks them once. It marks the header as a return and stamps the
 * occurrence codes and the payment date onto each payment record the callback answers. The two
 * 240-column layouts share the logic but keep references and dates at different places. The
 * 500-column layout has one detail type and writes its date year first. Lines of an unexpected
 * length pass through untouched.
 */
#include "host/common/bank_answer.h"

namespace banking::host {

QStringList answerCnab240Remessa(
    QStringList lines, const std::function<std::optional<BankAnswer>(const QString& reference)>& answerFor) {
  // For each segment letter: the one-based start of its own reference and of its payment date. One
  // is subtracted from each before indexing the zero-based QString.
  struct Place {
    QChar segment;
    int reference;
    int paymentDate;
  };
  const Place places[] = {{u'A', 74, 155}, {u'J', 183, 145}, {u'O', 123, 100}, {u'N', 18, 88}};
  // The answer of the lote's last Segment A: a PIX payment (Bradesco) repeats its own reference in a PIX form
  // of Segment J, which the bank answers with the same codes without it being another payment.
  QString lastAReference;
  std::optional<BankAnswer> lastAAnswer;
  for (QString& line : lines) {
    if (line.size() != 240) continue;
    // Column 8 is the record type. Type 0, the file header, gets 2 at position 143 to mark the
    // return. Type 1, a lote header, forgets the last Segment A so that a J in the next lote
    // cannot reuse its answer.
    if (line[7] == u'0') line.replace(142, 1, u'2');
    if (line[7] == u'1') lastAReference.clear();
    // Only detail records (type 3) are answered. A J with a blank column 15 and 52 in columns
    // 18-19 is the J-52 record, not a payment, and is skipped.
    if (line[7] != u'3' || (line[13] == u'J' && line[14] == u' ' && line.mid(17, 2) == u"52")) continue;
    for (const Place& p : places) {
      if (line[13] != p.segment) continue;
      const QString reference = line.mid(p.reference - 1, 20).trimmed();
      // Example: a Segment A with reference 123 followed by a Segment J whose trimmed reference is
      // also 123 reuses the A's answer without calling answerFor again. An empty reference never
      // counts as a repeat.
      const bool repeatsA = p.segment == u'J' && !reference.isEmpty() && reference == lastAReference;
      const std::optional<BankAnswer> answer = repeatsA ? lastAAnswer : answerFor(reference);
      if (p.segment == u'A') {
        lastAReference = reference;
        // Stored even when empty, so a J repeating an unanswered A also stays unanswered.
        lastAAnswer = answer;
      }
      if (!answer) continue;
      // Codes are padded with spaces or cut to exactly 10 characters, and the date is padded with
      // zeros to 8, so each replace keeps the line at 240 columns.
      line.replace(230, 10, answer->occurrences.leftJustified(10, u' ', true));
      line.replace(p.paymentDate - 1, 8, answer->paymentDate.leftJustified(8, u'0', true));
      // Positions 163-177 get a copy of 120-134, so the amount paid equals the amount sent.
      if (p.segment == u'A') line.replace(162, 15, line.mid(119, 15));
    }
  }
  return lines;
}

bool isPagforRemessa(const QStringList& lines) {
  // Only the first line is checked: it must have 500 columns, record type 0 and service type 20 at
  // positions 66-67.
  return !lines.isEmpty() && lines.first().size() == 500 && lines.first().startsWith(u'0') &&
         lines.first().mid(65, 2) == u"20";
}

QStringList answerPagforRemessa(
    QStringList lines, bool scheduling,
    const std::function<std::optional<BankAnswer>(const QString& reference)>& answerFor) {
  for (QString& line : lines) {
    if (line.size() != 500) continue;
    if (line[0] == u'0') {
      // In the header, position 68 says which confirmation this is and position 106 marks the file
      // as a return.
      line.replace(67, 1, scheduling ? u'1' : u'2');
      line.replace(105, 1, u'1');
    }
    if (line[0] != u'1') continue;
    // The own reference of a detail (type 1) record is in positions 120-135, trimmed.
    const std::optional<BankAnswer> answer = answerFor(line.mid(119, 16).trimmed());
    if (!answer) continue;
    line.replace(278, 10, answer->occurrences.leftJustified(10, u' ', true));
    const QString ddMmYyyy = answer->paymentDate.leftJustified(8, u'0', true);
    // The answer's date is DDMMYYYY and is reordered to year, month, day, so 12345678 becomes
    // 56783412.
    line.replace(265, 8, ddMmYyyy.mid(4, 4) + ddMmYyyy.mid(2, 2) + ddMmYyyy.mid(0, 2));
  }
  return lines;
}

bool isItauRemessa(const QStringList& lines) {
  // Only the first line is checked: 240 columns, starting with 3410000, with record type 0 in
  // column 8.
  return !lines.isEmpty() && lines.first().size() == 240 && lines.first().startsWith(u"3410000") &&
         lines.first()[7] == u'0';
}

QStringList answerItauRemessa(
    QStringList lines, const std::function<std::optional<BankAnswer>(const QString& reference)>& answerFor) {
  // The date of payment of a Segment N, by its tribute code (018-019).
  const auto tributeDate = [](const QString& line) {
    // The tribute code in positions 18-19 picks the one-based start of the date. Any code other
    // than 01, 02, 03 or 05 falls back to 117.
    const QString code = line.mid(17, 2);
    if (code == u"01") return 100;
    if (code == u"02" || code == u"03") return 128;
    if (code == u"05") return 147;
    return 117;  // IPVA, DPVAT
  };
  QString lastAReference;
  std::optional<BankAnswer> lastAAnswer;
  for (QString& line : lines) {
    if (line.size() != 240) continue;
    if (line[7] == u'0') line.replace(142, 1, u'2');
    if (line[7] == u'1') lastAReference.clear();
    if (line[7] != u'3') continue;
    const QChar segment = line[13];
    // Here J-52 is skipped whatever column 15 holds.
    if (segment == u'J' && line.mid(17, 2) == u"52") continue;
    // Both positions are one-based. Segment B and any other letter are left as sent.
    int reference = 0;
    int paymentDate = 0;
    if (segment == u'A') {
      reference = 74;
      paymentDate = 155;
    } else if (segment == u'J') {
      reference = 183;
      paymentDate = 145;
    } else if (segment == u'O') {
      reference = 175;
      paymentDate = 137;
    } else if (segment == u'N') {
      reference = 196;
      paymentDate = tributeDate(line);
    } else {
      continue;
    }
    const QString ref = line.mid(reference - 1, 20).trimmed();
    // A J repeats the lote's last A just as in the other 240-column layout, with no second
    // callback.
    const bool repeatsA = segment == u'J' && !ref.isEmpty() && ref == lastAReference;
    const std::optional<BankAnswer> answer = repeatsA ? lastAAnswer : answerFor(ref);
    if (segment == u'A') {
      lastAReference = ref;
      lastAAnswer = answer;
    }
    if (!answer) continue;
    line.replace(230, 10, answer->occurrences.leftJustified(10, u' ', true));
    line.replace(paymentDate - 1, 8, answer->paymentDate.leftJustified(8, u'0', true));
    // The amount paid at 163-177 is copied from the amount sent at 120-134.
    if (segment == u'A') line.replace(162, 15, line.mid(119, 15));
  }
  return lines;
}

}  // namespace banking::host

#pragma once

#include <QSqlDatabase>
#include <QString>

// The payment layouts the benchmarks measure, each with the demo data its remessa benchmark copies and the
// return its return benchmarks read.
namespace banking::bench {

// The return file a layout's bank sends back.
enum class ReturnFormat {
  Cnab240,             // 240-character lines: Segments A and B per payment
  BradescoCnab240Pix,  // 240-character lines: a PIX payment's Segments A, B, J and J-52
  Pagfor,              // 500-character lines: one detail per payment
  Santander,           // 240-character lines: Segments A and B per payment, references without a kind letter
  ItauCnab240,         // 240-character lines of Itaú: Segments A and B per payment
};

struct Layout {
  const char* title;  // the benchmarks' name for it
  const char* name;   // its name for `banking bank-layout`
  int bank;
  // What the bank's row names (bank 237 has two layouts and one row).
  const char* generator;
  const char* reader;
  const char* fileLayout;
  // The demo batch the remessa benchmark copies: `payables` payables from `firstTitle` (their modalities
  // from `firstModality`) and, when `transfer` is not 0, that demo transfer, in turn, sent by `account`.
  qint64 firstTitle;
  qint64 firstModality;
  qint64 payables;
  qint64 transfer;
  qint64 account;
  ReturnFormat returnFormat;
};

// FEBRABAN CNAB240 (the Sicoob account, demo batch 1: every record kind and a transfer), Bradesco's CNAB240
// (demo batch 240: every record kind and modality, PIX included) and Bradesco's PAGFOR (demo batch 600: every
// modality and a transfer).
inline constexpr Layout kCnab240{"Cnab240",
                                 "cnab240",
                                 756,
                                 "ex_gera_pagamento_eletronico_cnab240",
                                 "ex_processar_retorno_cnab240",
                                 "CNAB 240",
                                 1001,
                                 2001,
                                 12,
                                 501,
                                 1,
                                 ReturnFormat::Cnab240};
inline constexpr Layout kBradescoCnab240{"BradescoCnab240",
                                         "bradescocnab240",
                                         237,
                                         "ex_gera_pagamento_eletronico_bradescocnab240",
                                         "ex_processar_retorno_bradescocnab240",
                                         "CNAB 240",
                                         24001,
                                         24101,
                                         13,
                                         0,
                                         61,
                                         ReturnFormat::BradescoCnab240Pix};
inline constexpr Layout kPagfor{"Pagfor",
                                "bradesco",
                                237,
                                "ex_gera_pagamento_eletronico_bradesco",
                                "ex_processar_retorno_bradesco",
                                "CNAB 500",
                                6001,
                                6101,
                                10,
                                6301,
                                60,
                                ReturnFormat::Pagfor};
// Santander's (demo batch 800: every record kind, modality and tribute block, and a transfer).
inline constexpr Layout kSantander{"Santander",
                                   "santander",
                                   33,
                                   "ex_gera_pagamento_eletronico_santander",
                                   "ex_processar_retorno_santander",
                                   "CNAB 240",
                                   80001,
                                   80101,
                                   15,
                                   80501,
                                   80,
                                   ReturnFormat::Santander};
// Itaú's 240-position layout (demo batch 700: every record kind and a transfer).
inline constexpr Layout kItau{"Itau",
                              "itau",
                              341,
                              "ex_gera_pagamento_eletronico_itau",
                              "ex_processar_retorno_itau",
                              "CNAB 240",
                              70001,
                              70101,
                              14,
                              70501,
                              70,
                              ReturnFormat::ItauCnab240};
inline constexpr const Layout* kLayouts[] = {&kCnab240, &kBradescoCnab240, &kPagfor, &kSantander, &kItau};

// The layout `banking bank-layout` calls `name`; null when there is none.
const Layout* layoutNamed(const QString& name);

// Makes the layout's bank row name its generator, reader and layout name (what `banking bank-layout` does).
void useLayout(QSqlDatabase& db, const Layout& layout);

}  // namespace banking::bench

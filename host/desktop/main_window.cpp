/*
 * Builds the host's main window: a status label plus a File menu whose actions either open the
 * host's modal dialogs or call module exports resolved by name. Each export call checks for a
 * missing export and catches std::exception, reporting both through ui_. refreshStatus reads the
 * company and server time from the database and shows them with the session details.
 */
#include "host/desktop/main_window.h"

#include <QDateTime>
#include <QMenuBar>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "frame/check_exports.h"
#include "host/desktop/boleto_print_window.h"
#include "host/desktop/duplicata_print_window.h"
#include "host/desktop/return_screen_window.h"

namespace banking::desktop {

MainWindow::MainWindow(host::ModuleHost& host) : host_(host), ui_(this) {
  setWindowTitle(QStringLiteral("ZELQA - Módulo Bancário"));
  status_ = new QLabel(this);
  status_->setMargin(16);
  status_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  setCentralWidget(status_);
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  file->addAction(QStringLiteral("&Atualizar"), this, [this] { refreshStatus(); });
  file->addAction(QStringLiteral("&Enviar pagamento eletrônico para o banco..."), this, [this] {
    // resolve returns null when the module lacks the export; the error is shown and the action
    // ends without calling anything.
    auto send = reinterpret_cast<EnviarPagamentoBancoFn>(host_.resolve("ex_enviar_pagamento_banco"));
    if (!send) return ui_.error(QStringLiteral("O módulo bancário não exporta ex_enviar_pagamento_banco."));
    try {
      send(nullptr, true);
    } catch (const std::exception& e) {
      ui_.error(QString::fromUtf8(e.what()));
    }
  });
  file->addAction(QStringLiteral("Imprimir &boletos..."), this, [this] {
    // Each dialog is built on the stack, runs modally and is destroyed when it closes, so every
    // opening starts fresh.
    BoletoPrintWindow window(host_, ui_, this);
    window.exec();
  });
  file->addAction(QStringLiteral("Impressão de &cheques..."), this, [this] {
    auto open = reinterpret_cast<ImpressaoChequeFn>(host_.resolve("ex_impressao_cheque_feldora"));
    if (!open) return ui_.error(QStringLiteral("O módulo bancário não exporta ex_impressao_cheque_feldora."));
    try {
      open(true);
    } catch (const std::exception& e) {
      ui_.error(QString::fromUtf8(e.what()));
    }
  });
  file->addAction(QStringLiteral("Imprimir &duplicatas..."), this, [this] {
    DuplicataPrintWindow window(host_, ui_, this);
    window.exec();
  });
  file->addAction(QStringLiteral("Processar arquivo &retorno..."), this, [this] {
    ReturnScreenWindow window(host_, ui_, this);
    window.exec();
  });
  file->addSeparator();
  file->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
  resize(720, 420);
}

void MainWindow::refreshStatus() {
  QSqlQuery q(host_.database());
  QString company, companyName, serverTime;
  // If the query fails or finds no row, the company fields and server time stay empty and the
  // status is still shown.
  if (q.exec(QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, sysdate() FROM zelqa_fis.EMPRESA E "
                            "WHERE E.CODIGO_EMPRESA = get_empresa()")) &&
      q.next()) {
    company = q.value(0).toString();
    companyName = q.value(1).toString();
    // Reformats yyyy-MM-dd HH:mm:ss to dd/MM/yyyy HH:mm:ss. A value in any other shape gives an
    // invalid QDateTime and an empty string.
    serverTime = QDateTime::fromString(q.value(2).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  }
  // The label renders rich text, so the path, location, user and company name are HTML-escaped;
  // the company code and server time are not.
  status_->setText(
      QStringLiteral("<b>Módulo bancário carregado</b><br>%1<br><br>Banco de dados: %2<br>"
                     "Usuário: %3<br>Empresa: %4 - %5<br>Idioma: %6<br>Data/hora do servidor: %7")
          .arg(host_.modulePath().toHtmlEscaped(), host_.location().toHtmlEscaped(),
               host_.user().toHtmlEscaped(), company, companyName.toHtmlEscaped())
          .arg(host_.language())
          .arg(serverTime));
}

}  // namespace banking::desktop

// The desktop views of the check screen and its add and modify dialogs: widgets that call the screens'
// handlers and show their lists. The behaviour stays in the screens.
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/base_forms.h"
#include "frame/library.h"
#include "platform/matrix/queue_output.h"
#include "platform/settings.h"
#include "platform/text/number_format.h"
#include "printing/checks/check_dialogs.h"
#include "printing/checks/check_screen.h"

namespace banking::printing::checks {

namespace {

// Formats an amount with thousands groups, at least one integer digit and always two decimals, so
// 0.5 shows as "0.50" and 1234.5 as "1,234.50" (the separator characters are whatever
// text::FormatFloat uses).
QString valor(const text::Decimal& v) {
  return text::FormatFloat(QStringLiteral("###,###,##0.00"), v);
}

// Builds a list grid that can't be edited in place and selects whole rows. It has one column per
// title and no row header. The last column isn't stretched, so each caller sets its own widths.
QTableWidget* novaGrade(QWidget* parent, const QStringList& titulos) {
  auto* grade = new QTableWidget(parent);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setColumnCount(int(titulos.size()));
  grade->setHorizontalHeaderLabels(titulos);
  grade->verticalHeader()->setVisible(false);
  grade->horizontalHeader()->setStretchLastSection(false);
  return grade;
}

// The rows of a batch list; the movement key rides on the first cell.
void preencher(QTableWidget* grade, const QList<LinhaLote>& linhas) {
  // Resizing first and then setting every cell replaces the previous contents. The grid owns the
  // new items.
  grade->setRowCount(int(linhas.size()));
  for (int r = 0; r < linhas.size(); ++r) {
    auto* doc = new QTableWidgetItem(linhas[r].documento);
    // The movement key is stored under Qt::UserRole on the document cell so that movimentoDaLinha
    // can read it back without a second list.
    doc->setData(Qt::UserRole, linhas[r].movimento);
    grade->setItem(r, 0, doc);
    grade->setItem(r, 1, new QTableWidgetItem(linhas[r].nominal));
    auto* v = new QTableWidgetItem(valor(linhas[r].valor));
    v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->setItem(r, 2, v);
  }
}

// Returns 0 for a row that has no first cell. The Modifica and Exclui buttons treat 0 as "no row"
// and do nothing.
qint64 movimentoDaLinha(QTableWidget* grade, int linha) {
  const QTableWidgetItem* item = grade->item(linha, 0);
  return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

// Display-only field: read-only and out of the focus chain, so Enter navigation never stops on it.
QLineEdit* somenteLeitura(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

}  // namespace

// The dialog keeps no state of its own. Each action copies the typed range into the screen, runs
// the screen's handler through frame::runHandler, and then redraws everything from the screen's
// fields through mostrar.
std::unique_ptr<QWidget> TF_Impressao_Cheque_Feldora::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(Caption);
  auto* layout = new QVBoxLayout(d);

  // Bank, agency and account, each with its search button and the name found.
  auto* conta = new QGroupBox(QStringLiteral("Conta corrente"), d);
  auto* campos = new QGridLayout(conta);
  auto* banco = new QSpinBox(conta);
  // Bank codes run from 0 to 999.
  banco->setRange(0, 999);
  auto* agencia = new QLineEdit(conta);
  auto* numeroConta = new QLineEdit(conta);
  auto* nomeBanco = somenteLeitura(conta);
  auto* nomeAgencia = somenteLeitura(conta);
  auto* nomeConta = somenteLeitura(conta);
  auto* buscaBanco = new QPushButton(QStringLiteral("..."), conta);
  auto* buscaAgencia = new QPushButton(QStringLiteral("..."), conta);
  auto* buscaConta = new QPushButton(QStringLiteral("..."), conta);
  auto* executa = new QPushButton(QStringLiteral("&Executa"), conta);
  // Each entry is a label, its input field, its search button and the read-only name the lookup
  // fills. Together they make one grid row each for bank, agency and account.
  const QList<std::tuple<QString, QWidget*, QPushButton*, QLineEdit*>> linhas{
      {QStringLiteral("Banco:"), banco, buscaBanco, nomeBanco},
      {QStringLiteral("Agência:"), agencia, buscaAgencia, nomeAgencia},
      {QStringLiteral("Conta:"), numeroConta, buscaConta, nomeConta}};
  for (int r = 0; r < linhas.size(); ++r) {
    campos->addWidget(new QLabel(std::get<0>(linhas[r]), conta), r, 0);
    std::get<1>(linhas[r])->setMaximumWidth(110);
    campos->addWidget(std::get<1>(linhas[r]), r, 1);
    std::get<2>(linhas[r])->setFixedWidth(32);
    campos->addWidget(std::get<2>(linhas[r]), r, 2);
    campos->addWidget(std::get<3>(linhas[r]), r, 3);
  }
  // Executa sits at the end of the account row, in column 4, past the stretching name column.
  campos->addWidget(executa, 2, 4);
  campos->setColumnStretch(3, 1);
  layout->addWidget(conta);

  auto* grade =
      novaGrade(d, {QStringLiteral("Documento"), QStringLiteral("Nominal"), QStringLiteral("Valor")});
  // MultiSelection lets a plain click add a row to the selection or remove it, without holding a
  // modifier key.
  grade->setSelectionMode(QAbstractItemView::MultiSelection);
  grade->setColumnWidth(0, 100);
  grade->setColumnWidth(2, 140);
  grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  layout->addWidget(grade, 1);

  auto* rodape = new QHBoxLayout;
  auto* primeiro = new QSpinBox(d);
  auto* ultimo = new QSpinBox(d);
  // Both range fields accept up to 999999999. The screen keeps them as qint64 and mostrar casts
  // them to int, so the default last number of 999999 fits.
  primeiro->setRange(0, 999999999);
  ultimo->setRange(0, 999999999);
  auto* total = somenteLeitura(d);
  total->setAlignment(Qt::AlignRight);
  total->setMaximumWidth(170);
  rodape->addWidget(new QLabel(QStringLiteral("Cheque inicial:"), d));
  rodape->addWidget(primeiro);
  rodape->addWidget(new QLabel(QStringLiteral("final:"), d));
  rodape->addWidget(ultimo);
  rodape->addStretch();
  rodape->addWidget(new QLabel(QStringLiteral("Valor Total:"), d));
  rodape->addWidget(total);
  layout->addLayout(rodape);

  auto* botoes = new QHBoxLayout;
  // The list is shared because mostrar is copied into every slot before the buttons exist. The
  // loop below fills this one list, and every copy of mostrar then enables or disables the same
  // buttons.
  auto acoes = std::make_shared<QList<QPushButton*>>();

  // Shows the screen's state: fields, the batch with its selection, the total and the enabled actions.
  auto mostrar = [this, banco, agencia, numeroConta, nomeBanco, nomeAgencia, nomeConta, grade, primeiro,
                  ultimo, total, acoes] {
    banco->setValue(OmbrexSpinEdit1);
    agencia->setText(Edit1);
    numeroConta->setText(OmbrexSpinEdit2);
    nomeBanco->setText(Edit2);
    nomeAgencia->setText(Edit3);
    nomeConta->setText(Edit4);
    primeiro->setValue(int(OmbrexSpinEdit3));
    ultimo->setValue(int(OmbrexSpinEdit4));
    const QList<LinhaLote> linhas = lote();
    // Signals are blocked while the grid is refilled and reselected. Otherwise
    // itemSelectionChanged would rebuild selecionados from a half-filled grid and lose the user's
    // selection.
    const QSignalBlocker bloqueio(grade);
    preencher(grade, linhas);
    // Selection is restored by movement key, not by row position, so a row keeps its selection
    // after the batch order or contents change.
    for (int r = 0; r < linhas.size(); ++r)
      if (selecionados.contains(linhas[r].movimento)) grade->selectRow(r);
    total->setText(valor(valorTotal()));
    // Same rule as acoesHabilitadas: the actions are enabled only when the filtered batch has a
    // row. Adiciona is not in this list.
    for (QPushButton* b : *acoes) b->setEnabled(!linhas.isEmpty());
  };
  // Reads the fields the user may have typed into before a handler runs.
  auto ler = [this, primeiro, ultimo] {
    OmbrexSpinEdit3 = primeiro->value();
    OmbrexSpinEdit4 = ultimo->value();
  };
  // Gives 0 when the grid has no current row, which the Modifica and Exclui actions use to skip.
  auto linhaAtual = [grade] {
    return grade->currentRow() >= 0 ? movimentoDaLinha(grade, grade->currentRow()) : 0;
  };

  const QList<std::pair<QString, std::function<void()>>> definicoes{
      {QStringLiteral("&Adiciona"), [this] { b_adicionaClick(); }},
      {QStringLiteral("&Modifica"),
       [this, linhaAtual] {
         if (const qint64 m = linhaAtual()) b_modificaClick(m);
       }},
      {QStringLiteral("E&xclui"),
       [this, linhaAtual] {
         if (const qint64 m = linhaAtual()) excluir(m);
       }},
      {QStringLiteral("Selecionar &Todos"), [this] { B_selecionarClick(); }},
      {QStringLiteral("&Cheque"),
       [this] {
         // An output the caller already gave the printer is kept. Only when none is set is a queue
         // output created from the "fila_cheque" setting.
         if (!RDprint1.output())
           RDprint1.setOutput(std::make_unique<matrix::QueueOutput>(setting(QStringLiteral("fila_cheque"))));
         B_PrintClick();
       }},
      {QStringLiteral("&Verso"), [this] { Impressao_Verso(); }},
      {QStringLiteral("C&ópia"), [this] { SpeedButton1Click(); }},
      {QStringLiteral("Reci&bo"), [this] { SpeedButton2Click(); }},
      {QStringLiteral("&Relação"), [this] { b_relacaoClick(); }}};
  for (const auto& definicao : definicoes) {
    const auto& texto = definicao.first;
    const auto acao = definicao.second;  // a copy the slot keeps (a structured binding cannot be captured)
    auto* b = new QPushButton(texto, d);
    // Adding is open whatever the batch holds; the other actions need a row.
    if (texto != QStringLiteral("&Adiciona")) *acoes << b;
    botoes->addWidget(b);
    // Reading the range before the handler means Cheque and Relação see the numbers just typed.
    // Redrawing afterwards shows the batch, selection and total the handler left.
    QObject::connect(b, &QPushButton::clicked, d, [acao, ler, mostrar] {
      ler();
      frame::runHandler(acao);
      mostrar();
    });
  }
  auto* fechar = new QPushButton(QStringLiteral("&Fechar"), d);
  botoes->addStretch();
  botoes->addWidget(fechar);
  layout->addLayout(botoes);
  // Fechar only closes the dialog; the screen's state stays as it is.
  QObject::connect(fechar, &QPushButton::clicked, d, &QDialog::accept);

  // Field steps: a refused code keeps the focus on its field.
  auto passo = [mostrar](QWidget* campo, const std::function<bool()>& handler) {
    // This starts false, so focus goes back to the field unless the handler both ran and returned
    // true.
    bool aceito = false;
    frame::runHandler([&] { aceito = handler(); });
    mostrar();
    if (!aceito) campo->setFocus();
  };
  QObject::connect(banco, &QSpinBox::editingFinished, d, [this, banco, passo] {
    // Leaving the field with an unchanged code whose name is already shown does nothing. For
    // example, tabbing past bank 1 again doesn't repeat the lookup. If the name is empty because
    // the last lookup failed, the step runs again.
    if (banco->value() == OmbrexSpinEdit1 && !Edit2.isEmpty()) return;
    OmbrexSpinEdit1 = banco->value();
    passo(banco, [this] { return OmbrexSpinEdit1Exit(); });
  });
  QObject::connect(agencia, &QLineEdit::editingFinished, d, [this, agencia, passo] {
    if (agencia->text() == Edit1 && !Edit3.isEmpty()) return;
    Edit1 = agencia->text();
    passo(agencia, [this] { return Edit1Exit(); });
  });
  QObject::connect(numeroConta, &QLineEdit::editingFinished, d, [this, numeroConta, passo] {
    if (numeroConta->text() == OmbrexSpinEdit2 && !Edit4.isEmpty()) return;
    OmbrexSpinEdit2 = numeroConta->text();
    passo(numeroConta, [this] { return OmbrexSpinEdit2Exit(); });
  });
  QObject::connect(buscaBanco, &QPushButton::clicked, d, [this, mostrar] {
    frame::runHandler([this] { b_contaClick(); });
    mostrar();
  });
  QObject::connect(buscaAgencia, &QPushButton::clicked, d, [this, mostrar] {
    frame::runHandler([this] { SpeedButton3Click(); });
    mostrar();
  });
  QObject::connect(buscaConta, &QPushButton::clicked, d, [this, mostrar] {
    frame::runHandler([this] { SpeedButton4Click(); });
    mostrar();
  });
  QObject::connect(executa, &QPushButton::clicked, d, [this, mostrar] {
    frame::runHandler([this] { b_executaClick(); });
    mostrar();
  });
  // The selection is rebuilt from scratch each time, from the movement keys of the selected rows,
  // so selecionados always mirrors the grid.
  QObject::connect(grade, &QTableWidget::itemSelectionChanged, d, [this, grade] {
    selecionados.clear();
    for (const QModelIndex& i : grade->selectionModel()->selectedRows())
      selecionados.insert(movimentoDaLinha(grade, i.row()));
  });
  // Double-clicking a row opens the modify dialog for that row's movement, just like Modifica but
  // without needing a current row first.
  QObject::connect(grade, &QTableWidget::cellDoubleClicked, d, [this, grade, mostrar](int row, int) {
    const qint64 m = movimentoDaLinha(grade, row);
    frame::runHandler([this, m] { b_modificaClick(m); });
    mostrar();
  });

  mostrar();
  // Enter moves between the fields, using the navigation style the frame calls First.
  frame::installEnterNavigation(d, frame::FormGeneration::First);
  d->resize(820, 520);
  return dialog;
}

// Shows the modify dialog on the screen's DOCUMENTO, VALOR and NOMINAL fields. Only the payee can
// be edited; document and amount are display-only.
std::unique_ptr<QWidget> TF_Impressao_Cheque_Modifica_Feldora::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(Caption);
  auto* form = new QFormLayout(d);
  auto* documento = somenteLeitura(d);
  auto* valorEdit = somenteLeitura(d);
  auto* nominal = new QLineEdit(d);
  documento->setText(DOCUMENTO);
  valorEdit->setText(valor(VALOR));
  nominal->setText(NOMINAL);
  // The limit of 40 characters matches the 40 places the check screen allows a payee.
  nominal->setMaxLength(40);
  // The payee field is only editable when the dialog's controlesHabilitados allows it.
  nominal->setEnabled(controlesHabilitados());
  form->addRow(QStringLiteral("Documento:"), documento);
  form->addRow(QStringLiteral("Nominal:"), nominal);
  form->addRow(QStringLiteral("Valor:"), valorEdit);
  auto* botoes = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), d);
  auto* cancela = new QPushButton(QStringLiteral("&Cancela"), d);
  botoes->addStretch();
  botoes->addWidget(ok);
  botoes->addWidget(cancela);
  form->addRow(botoes);
  // The edited text is written to NOMINAL before OKClick reads it. The dialog closes only once
  // ModalResult is set: Ok accepts and any other answer rejects. With no result the dialog stays
  // open for another try.
  QObject::connect(ok, &QPushButton::clicked, d, [this, d, nominal] {
    NOMINAL = nominal->text();
    frame::runHandler([this] { OKClick(); });
    if (ModalResult) d->done(*ModalResult == ui::Answer::Ok ? QDialog::Accepted : QDialog::Rejected);
  });
  QObject::connect(cancela, &QPushButton::clicked, d, [this, d] {
    // CancelaClick runs before the dialog closes as rejected, so anything it sets is in place when
    // the caller reads the result.
    CancelaClick();
    d->reject();
  });
  nominal->setFocus();
  frame::installEnterNavigation(d, frame::FormGeneration::First);
  d->resize(460, 150);
  return dialog;
}

// Shows the add dialog. A radio pair chooses unprinted or printed movements, an optional period
// narrows them, Executa fills the list, and OK or a double-click adds the current row through
// OKClick.
std::unique_ptr<QWidget> TF_Impressao_Cheque_Adiciona_Feldora::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(Caption);
  auto* layout = new QVBoxLayout(d);
  auto* escolha = new QGroupBox(d);
  auto* linhaEscolha = new QHBoxLayout(escolha);
  auto* naoImpressos = new QRadioButton(QStringLiteral("Não Impressos"), escolha);
  auto* impressos = new QRadioButton(QStringLiteral("Impressos"), escolha);
  // Both period dates start on today's date.
  auto* inicial = new QDateEdit(QDate::currentDate(), escolha);
  auto* final = new QDateEdit(QDate::currentDate(), escolha);
  inicial->setCalendarPopup(true);
  final->setCalendarPopup(true);
  auto* executa = new QPushButton(QStringLiteral("&Executa"), escolha);
  linhaEscolha->addWidget(naoImpressos);
  linhaEscolha->addWidget(impressos);
  linhaEscolha->addWidget(new QLabel(QStringLiteral("Período:"), escolha));
  linhaEscolha->addWidget(inicial);
  linhaEscolha->addWidget(new QLabel(QStringLiteral("a"), escolha));
  linhaEscolha->addWidget(final);
  linhaEscolha->addStretch();
  linhaEscolha->addWidget(executa);
  layout->addWidget(escolha);
  auto* grade =
      novaGrade(d, {QStringLiteral("Documento"), QStringLiteral("Nominal"), QStringLiteral("Valor")});
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->setColumnWidth(1, 320);
  layout->addWidget(grade, 1);
  auto* botoes = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), d);
  auto* cancela = new QPushButton(QStringLiteral("&Cancela"), d);
  botoes->addStretch();
  botoes->addWidget(ok);
  botoes->addWidget(cancela);
  layout->addLayout(botoes);

  // The dialog is redrawn from its own state: the chosen radio, whether dates apply, and the
  // current list.
  auto mostrar = [this, naoImpressos, impressos, inicial, final, grade] {
    naoImpressos->setChecked(RadioGroup1 == NaoImpressos);
    impressos->setChecked(RadioGroup1 == Impressos);
    inicial->setEnabled(datasHabilitadas());
    final->setEnabled(datasHabilitadas());
    preencher(grade, lista);
  };
  QObject::connect(naoImpressos, &QRadioButton::clicked, d, [this, mostrar] {
    RadioGroup1Click(NaoImpressos);
    mostrar();
  });
  QObject::connect(impressos, &QRadioButton::clicked, d, [this, mostrar] {
    RadioGroup1Click(Impressos);
    mostrar();
  });
  QObject::connect(executa, &QPushButton::clicked, d, [this, inicial, final, mostrar] {
    // Dates are copied only while they're enabled. Otherwise DataInicial and DataFinal keep their
    // previous values for ExecutaClick.
    if (datasHabilitadas()) {
      DataInicial = inicial->date();
      DataFinal = final->date();
    }
    frame::runHandler([this] { ExecutaClick(); });
    mostrar();
  });
  // With no current row nothing happens. Otherwise the row's movement goes to OKClick and the list
  // is redrawn. The dialog stays open, so several movements can be added before closing.
  auto adiciona = [this, grade, mostrar] {
    if (grade->currentRow() < 0) return;
    const qint64 m = movimentoDaLinha(grade, grade->currentRow());
    frame::runHandler([this, m] { OKClick(m); });
    mostrar();
  };
  QObject::connect(ok, &QPushButton::clicked, d, adiciona);
  QObject::connect(grade, &QTableWidget::cellDoubleClicked, d, adiciona);
  // Cancela closes without adding anything more. Rows added before then stay added.
  QObject::connect(cancela, &QPushButton::clicked, d, &QDialog::reject);
  mostrar();
  d->resize(640, 420);
  return dialog;
}

}  // namespace banking::printing::checks

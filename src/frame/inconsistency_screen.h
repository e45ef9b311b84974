#pragma once

#include <QString>

#include "platform/db/dataset.h"
#include "platform/ui/ui.h"

namespace banking::frame {

class TDataModule_Library;

// "Inconsistências Contábeis": the accounting inconsistencies that the database reported, with a
// printable report of the same columns.
class TF_ProcessarContabilizacaoInconsistencia : public ui::ModalForm {
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TDataModule_Library& dm);

  db::Dataset Q_Inconsistencia;
  QString pplbEmpresa;  // company heading
  QString pplbPeriodo;  // period heading

  struct GridColumn {
    QString caption;
    QString field;
  };
  static const QList<GridColumn>& gridColumns();

  // "&Imprime": prints the report after the print set-up; false when the set-up was cancelled.
  bool ImprimeClick();

  QString formName() const override { return QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"); }
  QString caption() const;
  std::unique_ptr<QWidget> createView(QWidget* parent) override;
  QStringList describe() const override;

 private:
  QString cell(int row, const QString& field) const;
  TDataModule_Library& dm_;
};

}  // namespace banking::frame

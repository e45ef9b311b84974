/*
 * Tests Exibir_Tela, which hands a form to the UI modelessly, or modally only when the local clock
 * is within three hours of the server clock, warning otherwise. CountedForm counts live instances
 * through a caller-owned integer, so each case can prove the form was released after the call.
 */
#include <gtest/gtest.h>

#include "frame/library.h"
#include "frame/screen_display.h"
#include "platform/db/sql_functions.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

class CountedForm : public ui::ModalForm {
 public:
  explicit CountedForm(int& alive) : alive_(alive) { ++alive_; }
  ~CountedForm() override { --alive_; }
  QString formName() const override { return QStringLiteral("CountedForm"); }

 private:
  int& alive_;
};

class ScreenDisplayTest : public testing::HostFixture {};

TEST_F(ScreenDisplayTest, ModalScreenOpensOnlyWithinThreeHoursOfTheServerClock) {
  sync();
  const QDateTime server(QDate(2026, 12, 16), QTime(12, 0));
  db::setServerClock([server] { return server; });
  // Both clocks are fixed, so each case differs only in its local time.
  pinServerClock();
  const struct {
    QDateTime local;
    bool shown;
  } cases[] = {
      {QDateTime(QDate(2026, 12, 16), QTime(15, 0)), true},
      {QDateTime(QDate(2026, 12, 16), QTime(15, 1)), false},
      {QDateTime(QDate(2026, 12, 16), QTime(9, 0)), true},
      {QDateTime(QDate(2026, 12, 16), QTime(8, 59)), false},
      {QDateTime(QDate(2026, 12, 17), QTime(12, 0)), false},
  };
  for (const auto& c : cases) {
    // Clearing drops the texts the previous case recorded, so each expectation sees only its own
    // call.
    ui.clear();
    frame::setLocalClock([&c] { return c.local; });
    int alive = 0;
    frame::Exibir_Tela(std::make_shared<CountedForm>(alive), true);
    EXPECT_EQ(alive, 0) << "the screen is freed either way";
    if (c.shown) {
      EXPECT_EQ(ui.texts(QStringLiteral("modal")), QStringList{QStringLiteral("CountedForm")});
    } else {
      EXPECT_TRUE(ui.texts(QStringLiteral("modal")).isEmpty());
      EXPECT_EQ(ui.texts(QStringLiteral("warning")),
                QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
    }
  }
}

TEST_F(ScreenDisplayTest, ModelessScreenIsHandedToTheUi) {
  sync();
  int alive = 0;
  frame::Exibir_Tela(std::make_shared<CountedForm>(alive), false);
  EXPECT_EQ(ui.texts(QStringLiteral("modeless")), QStringList{QStringLiteral("CountedForm")});
}

}  // namespace
}  // namespace banking

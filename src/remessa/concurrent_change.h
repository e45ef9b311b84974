#pragma once

#include <QString>
#include <QVariant>

namespace banking::remessa {

// What the user is told when a batch was sent, cancelled or otherwise changed by another user between
// showing it and sending or cancelling it: nothing of this run is kept.
QString lotePorOutroUsuario(const QVariant& lote);

}  // namespace banking::remessa

#include "championships/regionales/VentanaClub.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace campeonatos {

QLabel* tituloClub(QWidget* ventana, const QString& confano) {
    QLabel* l =
        ui::label(ventana, u"Campeonato Regional por Club A\u00f1o : "_s + confano, u"Label9"_s);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void columnasClasificacionClub(ui::ListView* lista, bool vuelos) {
    QList<ui::ListColumn> c = {{u"Orden"_s, 800, Qt::AlignRight},
                               {u"Club"_s, 800},
                               {u"Nombre"_s, 4200},
                               {u"Pt"_s, 700, Qt::AlignRight},
                               {u"Puntosv  "_s, 1400, Qt::AlignRight},
                               {u"Coef"_s, 1200, Qt::AlignRight}};
    if (vuelos) {
        c.append({u"Vuelos"_s, 800, Qt::AlignRight});
    }
    lista->setColumns(c);
}

ProgresoClub progresoClub(QProgressBar* barra) {
    return [barra](qint64 hecho, qint64 total) {
        if (hecho == 1) {
            barra->setMaximum(static_cast<int>(std::min<qint64>(total + 1, INT_MAX)));
            barra->show();
        }
        barra->setValue(static_cast<int>(std::min<qint64>(hecho, INT_MAX)));
    };
}

} // namespace campeonatos

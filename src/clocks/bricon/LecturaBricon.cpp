#include "clocks/bricon/LecturaBricon.h"

#include "clocks/window/LReloja1.h"
#include "platform/ui/ListView.h"

#include <QLabel>
#include <QPushButton>

namespace relojes {

void LeerArchivoBinarioBricon(LReloja1& /*w*/) {}

void LeerExcelBricon(LReloja1& /*w*/, bool /*ustrava*/) {}

void LeerRelojRS485(LReloja1& /*w*/) {}

void GrabarLlegadasBricon(LReloja1& /*w*/) {}

void MostrarDatosRelojBricon(LReloja1& w, const QString& nombre, const QString& version,
                             const QString& licencia) {
    w.Label62->setText(nombre);
    w.Label63->setText(version);
    w.Label64->setText(licencia);
}

void AnadirFilasBricon(LReloja1& w, const QList<FilaBricon>& filas) {
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(filas.size());
    for (const FilaBricon& f : filas) {
        nuevas.append({f.orden, f.columnas()});
    }
    w.ListView5->addRows(nuevas);
    w.ListView5->fitColumnsToContents();
    if (w.ListView5->rowCount() > 0) {
        w.Command11->setEnabled(true);
    }
}

} // namespace relojes

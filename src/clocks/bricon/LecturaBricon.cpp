#include "clocks/bricon/LecturaBricon.h"

#include "clocks/bricon/GrabarBricon.h"
#include "clocks/window/LReloja1.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace relojes {

void LeerArchivoBinarioBricon(LReloja1& /*w*/) {}

void LeerExcelBricon(LReloja1& /*w*/, bool /*ustrava*/) {}

void LeerRelojRS485(LReloja1& /*w*/) {}

void GrabarLlegadasBricon(LReloja1& w) {
    ui::Dialogs& dialogos = *w.estado().services.dialogs;
    if (dialogos.message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                         u"Aviso"_s) == ui::Answer::Yes) {
        QList<LlegadaReloj> filas;
        for (int i = 0; i < w.ListView5->rowCount(); ++i) {
            const QTreeWidgetItem* r = w.ListView5->row(i);
            QStringList columnas;
            for (int c = 0; c < 8; ++c) {
                columnas << r->text(c);
            }
            filas << llegadaBricon(columnas);
        }
        ContextoGrabacion c = w.contextoGrabacion();
        // The member is the race data window's, the licence the rows are written with.
        if (w.datos()) {
            c.marco.socio = w.datos()->cajasReloj().Text3;
        }
        w.ProgressBar10->setMaximum(static_cast<int>(filas.size()) + 1);
        w.ProgressBar10->setValue(0);
        w.ProgressBar10->show();
        const ResultadoGrabacion r = grabarListaBricon(
            w.estado().dbPal, filas, c, {w.Text22->text(), w.Text24->text(), w.Text25->text()});
        w.ProgressBar10->hide();
        switch (r.fin) {
        case ResultadoGrabacion::Fin::FechaEnceste:
        case ResultadoGrabacion::Fin::Rechazada:
        case ResultadoGrabacion::Fin::Error:
            dialogos.aviso(r.mensaje);
            break;
        case ResultadoGrabacion::Fin::Grabada:
            w.Label49->setText(u"Palomas Grabadas: "_s + QString::number(r.grabadas));
            w.Label49->show();
            w.Command11->setEnabled(false);
            if (w.ListView5->rowCount() > 0) {
                w.ListView5->setCurrentItem(w.ListView5->row(0));
            }
            w.repaint();
            if (const QString a = r.aviso(); !a.isEmpty()) {
                dialogos.aviso(a);
            }
            break;
        }
    }
    w.ListView5->setFocus();
    w.terminarGrabacion();
}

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

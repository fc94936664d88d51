#include "clocks/topigeon/LecturaTopigeon.h"

#include "clocks/topigeon/ServicioTopigeon.h"
#include "clocks/window/LReloja1.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

topigeon::DatosPeticion peticion(LReloja1& w, topigeon::Acto acto) {
    ProgramState& s = w.estado();
    topigeon::DatosPeticion d;
    d.direccion = s.settings().text(Setting::DireccionWeb);
    d.acto = acto;
    d.carrera = w.Text31->text();
    // The race requests go by the working season as the configuration holds
    // it now, whatever the year box shows.
    d.ano = acto == topigeon::Acto::Carreras ? w.Text29->text()
                                             : db::textOrEmpty(s.rsConfig, u"confano"_s);
    d.usuario = w.Text32->text();
    d.clave = w.Text33->text();
    d.club = w.Text34->text();
    return d;
}

// What the reply tells the user when it brings no list; false then.
bool hayDatos(LReloja1& w, const topigeon::RespuestaServicio& r) {
    switch (r.fin) {
    case topigeon::RespuestaServicio::Fin::Datos:
        return true;
    case topigeon::RespuestaServicio::Fin::SinDatos:
        dialogos(w).message(r.mensaje, ui::Buttons::Ok, ui::Icon::None, QString());
        return false;
    case topigeon::RespuestaServicio::Fin::Fallo:
        dialogos(w).aviso(r.mensaje);
        return false;
    }
    return false;
}

} // namespace

void ListaCarrerasTopigeon(LReloja1& w) {
    const topigeon::DatosPeticion d = peticion(w, topigeon::Acto::Carreras);
    const topigeon::RespuestaServicio r = topigeon::pedir(d);
    w.Text30->setText(topigeon::resumenPeticion(d));
    if (!hayDatos(w, r)) {
        return;
    }
    w.Combo1->clear();
    for (int i = 1; i <= r.datos.Count(); ++i) {
        w.Combo1->addItem(topigeon::entradaCarrera(r.datos[i]));
    }
    w.Combo1->setCurrentIndex(w.Combo1->count() - 1);
}

void PeticionTopigeon(LReloja1& w) {
    const bool enceste = w.Option25->isChecked();
    w.ListView7->show();
    const topigeon::DatosPeticion d =
        peticion(w, enceste ? topigeon::Acto::Enceste : topigeon::Acto::Llegadas);
    const topigeon::RespuestaServicio r = topigeon::pedir(d);
    w.Text30->setText(topigeon::resumenPeticion(d));
    if (!hayDatos(w, r)) {
        return;
    }
    w.ListView7->clearRows();
    const QList<topigeon::FilaTopigeon> filas = topigeon::filasServicio(r.datos, enceste);
    for (const topigeon::FilaTopigeon& f : filas) {
        w.ListView7->addRow(f.orden, f.columnas());
    }
    w.ListView7->fitColumnsToContents();
    w.Label87->setText(QString::number(filas.size()) + u" Palomas Leidas"_s);
    w.Command16->setEnabled(w.ListView7->rowCount() > 0);
}

void LeerExcelTopigeon(LReloja1& /*w*/) {}

void GrabarLlegadasTopigeon(LReloja1& /*w*/) {}

} // namespace relojes

// The race file import of the club's import window: the file "Grabar" was
// given, read by the column set it tells, its counters in the frame the
// window keeps hidden.

#include "exchange/clubimport/IdatosTir.h"

#include "core/ProgramState.h"
#include "exchange/clubimport/ComprobarSocios.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/ImportarTablaUnica.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace clubimport {

// Assigns the window's own pointers (Text4 to Text9, Label8, caja1) as it builds the counters, so
// it must have run before importarConcurso, which writes through them without a null check.
void IdatosTir::construirFrame3() {
    Frame3 = ui::groupBox(this, u"Importando Concurso,Palc,Datos"_s, u"Frame3"_s);
    auto* g = new QGridLayout(Frame3);
    Label8 = ui::label(Frame3, u"Concepto"_s, u"Label8"_s);
    g->addWidget(Label8, 0, 0, 1, 3);
    g->addWidget(ui::label(Frame3, u"Concursos     Pal/Club          Datos"_s, u"Label5"_s), 1, 0,
                 1, 3);
    // Holds the addresses of the member pointers, not their values, so that the loop below can
    // fill in the members themselves.
    QLineEdit** cajas[] = {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    const char16_t* nombres[] = {u"Text4", u"Text5", u"Text6", u"Text7", u"Text8", u"Text9"};
    for (int i = 0; i < 6; ++i) {
        *cajas[i] = ui::shownBox(Frame3, QString::fromUtf16(nombres[i]));
        (*cajas[i])->setText(u"0"_s);
        // The first three boxes go on row 2 and the rest on row 4, either side of the label on row
        // 3: i = 4 (Text8) lands on row 4, column 1, under Text5.
        g->addWidget(*cajas[i], i < 3 ? 2 : 4, i % 3);
    }
    g->addWidget(ui::label(Frame3, u"Archivos Importados"_s, u"Label6"_s), 3, 0, 1, 3);
    caja1 = new QProgressBar(Frame3);
    caja1->setObjectName(u"caja1"_s);
    g->addWidget(caja1, 5, 0, 1, 3);
    // The cast is unchecked: the window must already have its layout, and it must be a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(Frame3);
    Frame3->hide();
}

void IdatosTir::ImportarConcursoAnilla10(const Peticion& p) {
    importarConcurso(p);
}

void IdatosTir::ImportarConcursoAnilla12(const Peticion& p) {
    importarConcurso(p);
}

// Gathers the options from the request, the window and the season's settings, runs the import with
// a callback that moves the counters, then shows the totals. A notice from the import ends it
// early, so the finished text does not appear and Command4 keeps its state.
void IdatosTir::importarConcurso(const Peticion& p) {
    ui::Dialogs* d = s.services.dialogs;
    if (p.origen == u"A:"_s)
        d->message(u"Introduzca el Diskett en la Unidad A"_s, ui::Buttons::Ok,
                   ui::Icon::Information, u"Aviso"_s);
    OpcionesConcurso o;
    o.coma = p.coma;
    o.prescinto = p.prescinto;
    o.letra = p.letra;
    o.tipoClub = Label11->text();
    o.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    o.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    o.version = s.VersionPrograma;
    o.separadorFecha = s.SeparadorFecha;

    // Running counts, in the same order as the concept names in the callback below; Text4 to Text6
    // take the final totals instead.
    QLineEdit* const hechos[] = {Text7, Text8, Text9};
    // The program's windows painted all through a season's file, nothing
    // else started meanwhile.
    ui::TrabajoLargo trabajo;
    const auto avance = [&](const QString& concepto, qint64 valor, qint64 maximo) {
        // A value of 0 opens a stage: only then are the label and the bar's range renewed, so each
        // stage has to report 0 first.
        if (valor == 0) {
            Label8->setText(concepto);
            caja1->setMaximum(int(maximo + 2));
        }
        // With 100 records the bar runs from 1 to 101 out of 102. The two extra steps also keep
        // the maximum above 0 for an empty stage, since Qt draws a 0 to 0 range as a busy bar.
        caja1->setValue(int(valor + 1));
        static const QStringList conceptos{u"Importando Concurso"_s, u"Importando Pal/Club"_s,
                                           u"Importando Datos"_s};
        // A concept outside the list gives -1 and moves the bar alone.
        if (const qsizetype i = conceptos.indexOf(concepto); i >= 0)
            hechos[i]->setText(QString::number(valor));
        trabajo.pintar();
    };
    ResultadoConcurso r;
    {
        // Scoped to the import, so the busy state has ended before any message below opens.
        ui::Ocupado ocupado(Qt::BusyCursor);
        r = ImportarConcurso::run(s.dbPal, s.files().resolve(p.ruta), o, avance);
    }
    trabajo.pintar();
    // Done before the notice is looked at, so a file that was read shows its stamp and totals even
    // when a notice then ends the method.
    if (r.leido) {
        iversion = r.sello;
        Text4->setText(QString::number(r.concursos));
        Text5->setText(QString::number(r.palclub));
        Text6->setText(QString::number(r.datos));
    }
    if (!r.aviso.isEmpty()) {
        d->message(r.aviso, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
        return;
    }
    ProgressBar1->hide();
    Text1->setText(u"Proceso Terminado"_s + formatos::lineasCortas(r.cortas));
    Text1->show();
    Command4->setEnabled(false);
}

// Unlike importarConcurso, reports on ProgressBar1, and a notice does not stop it: the result text
// is still shown and Command4 disabled.
void IdatosTir::ImportarPlanVuelo(const Peticion& p) {
    OpcionesPlanVuelo o;
    o.coma = p.coma;
    o.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    o.separadorFecha = s.SeparadorFecha;
    const auto avance = [&](const QString& concepto, qint64 valor, qint64 maximo) {
        if (valor == 0) {
            Label8->setText(concepto);
            ProgressBar1->setMaximum(int(maximo + 2));
        }
        ProgressBar1->setValue(int(valor + 1));
    };
    ResultadoPlanVuelo r;
    {
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        r = ImportarPlanVuelo::run(s.dbPal, s.files().resolve(p.ruta), o, avance);
    }
    if (!r.aviso.isEmpty())
        s.services.dialogs->message(r.aviso, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
    Text1->setText(r.texto());
    Text1->show();
    Command4->setEnabled(false);
}

namespace {

// A single-table file: the file picked when it is of that name (or any name
// on drive C:, the dialog's), else the source's file of that name (given
// upper-cased, found letter case aside).
template <typename Importar>
importacion::ResultadoTablaUnica tablaUnica(ProgramState& s, const Peticion& p, QProgressBar* barra,
                                            const QString& nombre, Importar importar) {
    if (p.origen == u"A:"_s)
        s.services.dialogs->message(u"Introduzca el Diskett en la Unidad A"_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
    // With nombre "PALCLUB.TIR", a picked "palclub.tir" counts as chosen and its own path is used;
    // a picked "otro.tir" does not.
    const bool elegido =
        !p.ruta.isEmpty() && QFileInfo(p.ruta).fileName().compare(nombre, Qt::CaseInsensitive) == 0;
    // Drive C: is tested first and so wins over the picked file. Otherwise the name is joined to
    // the source as it stands, with no separator added: "A:" gives "A:PALCLUB.TIR".
    const QString ruta = p.origen == u"C:"_s ? s.RutaFichero : elegido ? p.ruta : p.origen + nombre;
    // Lasts until the function returns, covering the import but ending before TerminarTablaUnica
    // opens a message.
    ui::Ocupado ocupado(Qt::BusyCursor, barra);
    return importar(s.files().resolve(ruta));
}

} // namespace

// A refusal is shown alone and ends here; a notice comes with a finished import, after its text.
void IdatosTir::TerminarTablaUnica(const importacion::ResultadoTablaUnica& r) {
    ui::Dialogs* d = s.services.dialogs;
    if (!r.rechazo.isEmpty()) {
        d->message(r.rechazo, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
        return;
    }
    Text1->setText(u"Proceso Terminado"_s + formatos::lineasCortas(r.cortas));
    Text1->show();
    if (!r.aviso.isEmpty())
        d->message(r.aviso, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
}

void IdatosTir::ImportarPalClub(const Peticion& p) {
    const Progreso avance = progreso();
    TerminarTablaUnica(tablaUnica(s, p, ProgressBar1, u"PALCLUB.TIR"_s, [&](const QString& f) {
        return importacion::ImportarPalclubTir::run(s.dbPal, f, avance);
    }));
}

// Rows already held for a race and ring stay as they are.
void IdatosTir::ImportarDatConc(const Peticion& p) {
    importacion::OpcionesDatConc o;
    o.club = true;
    o.avance = progreso();
    TerminarTablaUnica(tablaUnica(s, p, ProgressBar1, u"DATCONC.TIR"_s, [&](const QString& f) {
        return importacion::ImportarDatConcTir::run(s.dbPal, f, o);
    }));
}

void IdatosTir::ComprobarDatosSocios(const QString& ruta) {
    // Built on the first call and shared by later ones.
    static const QList<ui::ListColumn> cols = [] {
        QList<ui::ListColumn> c;
        for (const char16_t* t :
             {u"Licencia", u"Grupo", u"Nombre", u"Club", u"Anilla", u"Comprob", u"D\u00eda",
              u"Rosor", u"Desv", u"Distanc", u"Tireal", u"Clase", u"Pa", u"M", u"Censo",
              u"Concurso", u"Otro", u"Otro club", u"Licnac"})
            c.append({QString::fromUtf16(t), 1000, Qt::AlignLeft});
        return c;
    }();
    // Only the first character of the class counts; an empty box passes a null QChar, as there is
    // no character 0 to take. The S test on Text24 is case-sensitive, so "s" reads as no.
    const QString clase = Text16->text();
    const OpcionesComprobacion o{Text2->text().trimmed(), clase.isEmpty() ? QChar() : clase[0],
                                 Text24->text().startsWith(u'S')};
    Vista v;
    {
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        columnas(cols);
        v = comprobarDatosSocios(s.dbPal, s.files().resolve(ruta), o);
    }
    // The rows go up before the notices, once the busy state has ended.
    mostrar(v, true);
    Command4->setEnabled(false);
    avisar(v.avisos);
}

} // namespace clubimport

#include "clocks/importacion/reloBL.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "clocks/arrivals/ListasImportacion.h"
#include "clocks/importacion/LecturaBenzingLive.h"
#include "common/lookups/Protocolo.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

// A box as wide as `caracteres` characters.
void anchoDe(QLineEdit* e, int caracteres) {
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(u'0') * caracteres + 12);
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja) {
    QLabel* l = ui::label(padre, texto);
    l->setBuddy(caja);
    return l;
}

} // namespace

reloBL::reloBL(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar Concursos Reloj Tipes"_s);
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    confutm_ = !utm.isValid() || utm.isNull() || utm.toBool();
    construir();
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Text2->setFocus();
}

void reloBL::construir() {
    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda, 1);

    auto* arriba = new QHBoxLayout;
    izquierda->addLayout(arriba);
    auto* cajas = new QGridLayout;
    arriba->addLayout(cajas, 1);
    Text2 = ui::lineEdit(this, u"Text2"_s, 4);
    anchoDe(Text2, 5);
    Text7 = ui::shownBox(this, u"Text7"_s);
    // The race box holds a whole race code (cocodigo).
    Text3 = ui::lineEdit(this, u"Text3"_s, 8);
    anchoDe(Text3, 9);
    Text8 = ui::shownBox(this, u"Text8"_s);
    cajas->addWidget(etiqueta(this, u"C&lub"_s, Text2), 0, 0);
    cajas->addWidget(Text2, 0, 1);
    cajas->addWidget(Text7, 0, 2);
    cajas->addWidget(etiqueta(this, u"C&onc "_s, Text3), 1, 0);
    cajas->addWidget(Text3, 1, 1);
    cajas->addWidget(Text8, 1, 2);
    cajas->setColumnStretch(2, 1);
    // Shown as the clock program's installations have it; nothing reads it.
    Frame1 = ui::groupBox(this, u"&Unidad (A/C)"_s, u"Frame1"_s);
    Option2 = ui::radioButton(Frame1, u"Unidad &C"_s, u"Option2"_s);
    Option2->setChecked(true);
    (new QVBoxLayout(Frame1))->addWidget(Option2);
    arriba->addWidget(Frame1);

    auto* datos = new QGridLayout;
    izquierda->addLayout(datos);
    ui::addCaptionedBoxes(datos, this, 0,
                          {{u"FSuelta"_s, u"Text4"_s, &Text4},
                           {u"FEnceste"_s, u"Text15"_s, &Text15},
                           {u"H.Suelta"_s, u"Text19"_s, &Text19}});
    ui::addCaptionedBoxes(datos, this, 2,
                          {{u"Ordenada"_s, u"Text16"_s, &Text16},
                           {u"Abcisa"_s, u"Text17"_s, &Text17},
                           {u"Huso"_s, u"Text18"_s, &Text18}});
    ui::addCaptionedBoxes(datos, this, 4,
                          {{u"Dias"_s, u"Text20"_s, &Text20},
                           {u"Amanecer"_s, u"Text21"_s, &Text21},
                           {u"Atardecer"_s, u"Text22"_s, &Text22}});
    for (int c : {1, 3, 5}) {
        datos->setColumnStretch(c, 1);
    }

    auto* ruta = new QHBoxLayout;
    izquierda->addLayout(ruta);
    Text1 = ui::lineEdit(this, u"Text1"_s);
    ruta->addWidget(etiqueta(this, u"Ruta "_s, Text1));
    ruta->addWidget(Text1, 1);

    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    ListView1 = new ui::ListView(Frame2);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Licencia"_s, 900},
                           {u"Nombre"_s, 2400},
                           {u"Desv"_s, 600, Qt::AlignRight},
                           {u"Palenv"_s, 700, Qt::AlignRight},
                           {u"PalReg"_s, 700, Qt::AlignRight},
                           {u"Dista"_s, 900, Qt::AlignRight},
                           {u"TCesca"_s, 700},
                           {u"HRM"_s, 700},
                           {u"Ordenada"_s, 1200, Qt::AlignRight},
                           {u"Abcisa"_s, 1200, Qt::AlignRight},
                           {u"Huso"_s, 500},
                           {u"Club"_s, 600, Qt::AlignHCenter}});
    ListView2 = new ui::ListView(Frame2);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns({{QStringLiteral(u"N\u00ba"), 500},
                           {u"Pais"_s, 500},
                           {u"Anilla"_s, 1300},
                           {u"Hora"_s, 1000, Qt::AlignHCenter},
                           {u"Dia"_s, 400, Qt::AlignRight},
                           {u"N"_s, 300, Qt::AlignHCenter},
                           {u"S"_s, 300, Qt::AlignHCenter},
                           {u"S"_s, 300, Qt::AlignHCenter},
                           {u"T.Real"_s, 900, Qt::AlignRight},
                           {u"Veloc"_s, 1100, Qt::AlignRight},
                           {u"Rossor"_s, 1000},
                           {u"Carrera"_s, 800}});
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addWidget(ListView1, 1);
    f2->addWidget(ListView2, 1);
    izquierda->addWidget(Frame2, 1);

    Text9 = ui::shownBox(this, u"Text9"_s);
    Text10 = ui::shownBox(this, u"Text10"_s);
    izquierda->addWidget(Text9);
    izquierda->addWidget(Text10);
    Frame9 = ui::groupBox(this, u"Grabando Palomas"_s, u"Frame9"_s);
    ProgressBar1 = new QProgressBar(Frame9);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    (new QVBoxLayout(Frame9))->addWidget(ProgressBar1);
    ui::keepRoom(Frame9);
    Frame9->hide();
    auto* abajo = new QHBoxLayout;
    izquierda->addLayout(abajo);
    abajo->addWidget(Frame9, 1);
    Command1 = ui::button(this, u"Co&menzar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    for (QPushButton* b : {Command1, Command3, Command2}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }

    // The club folder's exports, on the right.
    ListView3 = new ui::ListView(this);
    ListView3->setObjectName(u"ListView3"_s);
    ListView3->setCheckBoxes(true);
    ListView3->setColumns({{u"Archivo"_s, 2600}, {QString(), 300}});
    ListView3->setFixedWidth(ui::twipsToPixels(3400));
    raiz->addWidget(ListView3);

    QWidget* orden[] = {Text2,   Text3,     Command1,  Command2,  Text1,
                        Option2, ListView1, ListView2, ListView3, Command3};
    for (std::size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Comenzar(); });
    ui::onClicked(Command3, d, [this] { Grabar(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView2->setFocus(); });

    auto* conducta = ui::FormBehaviour::install(this);
    conducta->setLookup(Text2, [this] { lookups::abrirAyuda(s, lookups::Ayuda::Club, Text2); });
    qApp->installEventFilter(this);
    resize(ui::twipsToPixels(14800), ui::twipsToPixels(10500));
}

// ---- Boxes

bool reloBL::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) {
        return false;
    }
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool reloBL::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (o == ListView1) {
            const int actual = ListView1->indexOfTopLevelItem(ListView1->currentItem());
            if (k->key() == Qt::Key_Down) {
                palomasDe(std::min(actual + 1, ListView1->rowCount() - 1));
            } else if (k->key() == Qt::Key_Up) {
                palomasDe(std::max(actual - 1, 0));
            } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                ListView2->setFocus();
                return true;
            } else if (!k->text().isEmpty() && k->text()[0].isPrint()) {
                return true; // no search by typing
            }
        } else if (o == ListView2 && k->key() == Qt::Key_Escape) {
            ListView1->setFocus();
            return true;
        }
        return false;
    }
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        (retener_ || !ui::isOwnFocusChange(e))) {
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        if (o == Text2) {
            s.AyudaClub = false;
        } else if (o == ListView1) {
            ListarSociosLlegadas();
            ListarPalomasLlegadas();
        }
    } else if (e->type() == QEvent::FocusOut && !comprobando_) {
        QWidget* volver = nullptr;
        {
            const QScopedValueRollback<bool> comprobando(comprobando_, true);
            if (o == Text2) {
                salirClub();
            } else if (o == Text3) {
                volver = salirConcurso();
            }
        }
        volverA(volver);
    }
    return false;
}

void reloBL::volverA(QWidget* caja) {
    if (!caja) {
        return;
    }
    retener_ = caja;
    QTimer::singleShot(0, this, [this] {
        if (QWidget* r = retener_) {
            r->setFocus();
        }
        retener_ = nullptr;
    });
}

void reloBL::salirClub() {
    const QString club = Text2->text();
    if (club.isEmpty()) {
        return;
    }
    const llegadas::FichaClub f = llegadas::leerClub(s.dbPal, s.dbReloj, club);
    if (!f.existe) {
        return; // no message: name and folder keep what they showed
    }
    Text7->setText(f.nombre);
    if (s.dbReloj.isOpen() && s.dbReloj.hasTable(u"relbenci"_s)) {
        db::Reader r = s.dbReloj.read(u"select rutab from relbenci where bclub = ?"_s, {club});
        if (r.next()) {
            Text1->setText(r.text(0));
        }
    }
}

QWidget* reloBL::salirConcurso() {
    const QString codigo = Text3->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        return nullptr;
    }
    const QDate hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    const llegadas::FichaConcurso f =
        llegadas::leerConcurso(s.dbPal, codigo, Text2->text().trimmed(), confutm_, hoy);
    QWidget* volver = nullptr;
    if (!f.existe) {
        s.services.dialogs->aviso(u" Concurso Inexistente "_s);
        Text3->clear();
        Text8->clear();
        ctx_ = {}; // nothing of the race found before is read
        volver = Text3;
    } else {
        Text8->setText(f.nombre);
        ctx_ = f.contexto;
        Text4->setText(f.fecha);
        Text15->setText(f.enceste);
        Text19->setText(f.hora);
        Text16->setText(f.ordenada);
        Text17->setText(f.abcisa);
        Text18->setText(f.huso);
        Text20->setText(f.dias);
        Text21->setText(f.amanecer);
        Text22->setText(f.atardecer);
        if (!f.conCondiciones) {
            s.services.dialogs->aviso(
                u"No Tiene Relleno PalClub (Socio,Palomas,Ticesta,TiRema) "_s);
            for (QLineEdit* c : {Text3, Text8, Text15, Text4, Text19, Text16, Text17, Text18,
                                 Text20, Text21, Text22}) {
                c->clear();
            }
            ctx_ = {};
            volver = Text3;
        }
    }
    ListarArchivosBenzingLive();
    return volver;
}

// ---- Lists

void reloBL::ListarArchivosBenzingLive() {
    ListView3->clearRows();
    for (const QString& nombre : importacion::ListarArchivosBenzingLive(s.files(), Text1->text())) {
        QTreeWidgetItem* fila = ListView3->addRow(nombre, {nombre, u" "_s});
        ui::ListView::setChecked(fila, true);
    }
    if (ListView3->rowCount() > 0) {
        ListView3->setFocus();
        Command1->setEnabled(true);
    }
    ProgressBar1->hide();
}

void reloBL::ListarSociosLlegadas() {
    ListView1->clearRows();
    const QString codigo = Text3->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        return;
    }
    for (const llegadas::LineaSocio& l :
         llegadas::sociosImportacion(core::abrirInforme(s), s.dbPal, codigo)) {
        ListView1->addRow(l.licencia, l.columnas);
    }
    if (ListView1->rowCount() > 0) {
        ListView1->setCurrentItem(ListView1->row(0));
    }
}

void reloBL::ListarPalomasLlegadas() {
    if (Text3->text().trimmed().isEmpty() || ListView1->rowCount() == 0) {
        return;
    }
    const QTreeWidgetItem* actual = ListView1->currentItem();
    const QString licencia = ui::ListView::key(actual ? actual : ListView1->row(0)).trimmed();
    ListView2->clearRows();
    for (const QStringList& p :
         importacion::ListarPalomasLlegadas(core::abrirInforme(s), Text3->text(), licencia)) {
        ListView2->addRow(p.front(), p);
    }
}

void reloBL::palomasDe(int fila) {
    if (ListView1->rowCount() == 0 || fila < 0) {
        return;
    }
    const QString licencia = ui::ListView::key(ListView1->row(fila)).trimmed();
    ListView2->clearRows();
    for (const QStringList& p : llegadas::palomasImportacion(
             core::abrirInforme(s), Text3->text().trimmed().toUpper(), licencia)) {
        ListView2->addRow(p.front(), p);
    }
}

// ---- Reading and store

void reloBL::Comenzar() {
    Frame9->show();
    ProgressBar1->show();
    Text9->clear();
    Text10->setText(u"Leyendo Archivos,Espere por Favor"_s);
    repaint();
    Command2->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // "&Salir" comes back whatever happens.
    auto fin = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        Command2->setEnabled(true);
        Frame9->hide();
    });
    OpcionesBenzingLive o;
    o.carpeta = Text1->text();
    o.club = Text2->text();
    const ResultadoBenzingLive r =
        ComenzarBenzingLive(s, ctx_, o, [this](const QString& nombre) { Text9->setText(nombre); });
    fin.dismiss();
    QApplication::restoreOverrideCursor();
    Command2->setEnabled(true);
    Frame9->hide();
    if (r.detenida) {
        Text10->clear();
        s.services.dialogs->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    Text10->setText(u"Proceso Terminado"_s);
    ListarSociosLlegadas();
    ListarPalomasLlegadas();
    Command3->setEnabled(ListView1->rowCount() > 0);
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        s.services.dialogs->aviso(aviso);
    }
}

void reloBL::Grabar() {
    ui::Dialogs* d = s.services.dialogs;
    db::Database& informe = core::abrirInforme(s);
    const int n = ctx_.codigo.isEmpty() ? 0 : llegadas::contarImportadas(informe, ctx_.codigo);
    if (n == 0) {
        d->aviso(u"No hay palomas leídas de este concurso"_s);
        return;
    }
    if (d->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    Frame9->show();
    ProgressBar1->show();
    ProgressBar1->setRange(0, n + 1);
    ProgressBar1->setValue(0);
    auto fin = qScopeGuard([this] { Frame9->hide(); });
    llegadas::OpcionesGrabarImportadas o;
    o.live = true;
    if (const QVariant z = db::fieldOrEmpty(s.rsConfig, u"zczs"_s); z.isValid() && !z.isNull()) {
        o.zczs = z.toString();
    }
    o.paso = [this](int grabadas) { ProgressBar1->setValue(grabadas); };
    const llegadas::ResultadoGrabarImportadas r =
        llegadas::GrabarLlegadasImportadas(informe, s.dbPal, ctx_, o);
    if (r.error) {
        d->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    Text9->setText(r.texto());
    Command3->setEnabled(false);
    ListView1->setFocus();
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        d->aviso(aviso);
    }
}

} // namespace importacion

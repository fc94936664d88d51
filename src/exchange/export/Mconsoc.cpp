#include "exchange/export/Mconsoc.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "exchange/export/Salida.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exportar {

Mconsoc::Mconsoc(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Mandar Concursos al Socio"_s);
    entorno_ = entorno(s);

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba, 1);
    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda, 3);
    QGroupBox* Frame1 = ui::groupBox(this, u"&Codigo del Socio,Club y Concurso"_s, u"Frame1"_s);
    izquierda->addWidget(Frame1);
    auto* cajas = new QGridLayout(Frame1);
    const auto fila = [&](int n, const QString& titulo, QLineEdit*& codigo, const QString& nombre,
                          int ancho, QLineEdit*& mostrado, const QString& nombreMostrado) {
        codigo = ui::lineEdit(Frame1, nombre, ancho);
        codigo->setFixedWidth(codigo->fontMetrics().horizontalAdvance(u'W') * ancho + 12);
        mostrado = ui::shownBox(Frame1, nombreMostrado);
        QLabel* l = ui::label(Frame1, titulo);
        l->setBuddy(codigo);
        cajas->addWidget(l, n, 0);
        cajas->addWidget(codigo, n, 1);
        cajas->addWidget(mostrado, n, 2);
    };
    fila(0, u"Socio"_s, Text4, u"Text4"_s, 10, Text6, u"Text6"_s);
    fila(1, u"Club"_s, Text5, u"Text5"_s, 5, Text7, u"Text7"_s);
    fila(2, u"Concurso"_s, Text1, u"Text1"_s, 6, Text2, u"Text2"_s);
    cajas->setColumnStretch(2, 1);
    auto* destino = new QHBoxLayout;
    izquierda->addLayout(destino);
    Combo1 = ui::comboBox(this, u"Combo1"_s, true);
    Combo1->addItems(unidades());
    Combo1->setCurrentText(u"A:"_s);
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u'W') * 16);
    QLabel* Label1 = ui::label(this, u"Grabar En"_s, u"Label1"_s);
    Label1->setBuddy(Combo1);
    destino->addWidget(Label1);
    destino->addWidget(Combo1, 1);
    Text3 = ui::shownBox(this, u"Text3"_s);
    ui::keepRoom(Text3);
    Text3->hide();
    destino->addWidget(Text3, 1);
    izquierda->addStretch(1);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    arriba->addWidget(List1, 2);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ui::keepRoom(ProgressBar1);
    ProgressBar1->hide();
    raiz->addWidget(ProgressBar1);
    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    botones->addStretch(1);
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    Command1->setEnabled(false);
    const QList<QWidget*> orden{Text4, Text5, Text1, Text2, Command1, Command2,
                                Text3, List1, Text6, Text7, Combo1};
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (s.services.status)
            s.services.status->show(QString::fromUtf16(kMandarUnidadA));
        Text1->clear();
        reject();
    });
    // Choosing a folder from the list goes on to the licence.
    connect(Combo1, &QComboBox::activated, this, [this] { Text4->setFocus(); });
    ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, lookups::Ayuda::Concurso, Text1);
    ui::showStatusWhenActive(this, s.services.status,
                             [] { return QString::fromUtf16(kEscribirCodigo); });
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text4)})
        w->installEventFilter(this);
    Text4->setFocus();
    resize(ui::twipsToPixels(10500), ui::twipsToPixels(5200));
}

Progreso Mconsoc::progreso() {
    Progreso p;
    p.paso = [this](int valor, int maximo) {
        if (ProgressBar1->maximum() != maximo)
            ProgressBar1->setRange(0, std::max(maximo, 1));
        const int paso = std::max(1, maximo / 100);
        if (valor % paso == 0 || valor >= maximo)
            ProgressBar1->setValue(std::min(valor, ProgressBar1->maximum()));
    };
    return p;
}

bool Mconsoc::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool Mconsoc::filtrar(QObject* o, QEvent* e) {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    if (retener_ || !ui::isOwnFocusChange(e))
        return false;
    if (e->type() == QEvent::FocusIn) {
        if (o == Text1)
            Text1_GotFocus();
        return false;
    }
    if (o == Text4)
        Text4_LostFocus();
    else if (o == Text1)
        volverA(Text1_LostFocus());
    return false;
}

void Mconsoc::volverA(QWidget* caja) {
    if (!caja)
        return;
    retener_ = caja;
    QTimer::singleShot(0, this, [this] {
        if (QWidget* r = retener_)
            r->setFocus();
        retener_ = nullptr;
    });
}

void Mconsoc::Text4_LostFocus() {
    const QString t = Text4->text();
    if (t.isEmpty() || t.trimmed().compare(u"T"_s, Qt::CaseInsensitive) == 0) {
        Text4->setText(u"T"_s);
        Text6->setText(u"Todos los Socios"_s);
        return;
    }
    lics = t.trimmed();
    db::Reader r =
        s.dbPal.read(u"select snombre, sclub from socios where trim(slicencia) = ?"_s, {lics});
    if (!r.next())
        return;
    clus = r.text(1).trimmed();
    Text6->setText(r.text(0));
    Text5->setText(clus);
    db::Reader c = s.dbPal.read(u"select cnombre from club where trim(ccodigo) = ?"_s, {clus});
    Text7->setText(c.next() ? c.text(0) : QString());
    for (QLineEdit* e : {Text6, Text7})
        e->setCursorPosition(0);
}

void Mconsoc::Text1_GotFocus() {
    Text2->clear();
    List1->clear();
    Text3->hide();
    ProgressBar1->hide();
}

QWidget* Mconsoc::Text1_LostFocus() {
    Text1->setText(Text1->text().toUpper());
    clus = Text5->text().trimmed();
    const QString t = Text1->text();
    if (t.isEmpty())
        return nullptr;
    ui::Dialogs* d = s.services.dialogs;
    if (t.trimmed().isEmpty()) {
        Text2->setText(u"No hay Concurso"_s);
        Command1->setEnabled(false);
        d->aviso(u"Escriba el Codigo de un concurso"_s);
        return Text1;
    }
    const std::optional<CarreraNacional> c = carreraNacional(s.dbPal, t);
    if (!c) {
        d->aviso(u" Concurso Inexistente "_s);
        Text1->clear();
        Text2->clear();
        Command1->setEnabled(false);
        return Text1;
    }
    Text2->setText(c->nombre);
    Text2->setCursorPosition(0);
    Command1->setEnabled(true);
    return nullptr;
}

void Mconsoc::Command1_Click() {
    ui::Dialogs* d = s.services.dialogs;
    const ValoresSocio v{Text1->text(), Text4->text(), Text5->text(),
                         lics,          clus,          Combo1->currentText()};
    if (v.destino == u"A:"_s)
        d->aviso(u"Ponga un Disco en la Unidad A"_s);
    List1->clear();
    ProgressBar1->show();
    if (d->message(u"\u00bfDesea Comenzar Ahora?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes)
        return;
    ArchivosCopiados = 0;
    if (sinDisco(s.files(), v.destino, entorno_.rutaPrograma)) {
        d->aviso(QString::fromUtf16(kSinDisco));
        Text1->setFocus();
        return;
    }
    Exportacion x;
    try {
        SalidaFichero fichero(s.files(), v.destino, entorno_.rutaPrograma);
        x = exportarConcursoSocio(s.dbPal, entorno_, v, progreso(), &fichero);
        if (!x.sinConcurso)
            fichero.terminar(x.ruta);
    } catch (const text::FileError& e) {
        d->message(mensajeFichero(e), ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    } catch (const db::Error& e) {
        d->message(db::errorText(e), ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    List1->addItems(x.mensajes);
    ArchivosCopiados += x.escritos;
    List1->addItem(QString::number(ArchivosCopiados) + u" Archivos copiados"_s);
    Text3->setText(u"Proceso Terminado"_s);
    Text3->show();
    Command1->setEnabled(false);
}

} // namespace exportar

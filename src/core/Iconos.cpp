#include "core/Iconos.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// Action (button key or caption) and its picture.
const QHash<QString, QString>& tabla() {
    static const QHash<QString, QString> t{
        // Main window
        {u"bot1"_s, u"system-users"_s},
        {u"boton2"_s, u"avatar-default"_s},
        {u"boton3"_s, u"emoji-nature"_s},
        {u"boton4"_s, u"x-office-calendar"_s},
        {u"boton5"_s, u"find-location"_s},
        {u"boton7"_s, u"starred"_s},
        {u"boton9"_s, u"network-transmit-receive"_s},
        {u"boton11"_s, u"document-print"_s},
        {u"boton13"_s, u"media-floppy"_s},
        {u"boton14"_s, u"view-refresh"_s},
        {u"boton15"_s, u"application-exit"_s},
        // Numbered actions of the list windows and lookups
        {u"Consultar"_s, u"document-properties"_s},
        {u"Alta"_s, u"list-add"_s},
        {u"Grabar"_s, u"list-add"_s},
        {u"Borrar"_s, u"edit-delete"_s},
        {u"Anular"_s, u"edit-delete"_s},
        {u"Modificar"_s, u"document-edit"_s},
        {u"Buscar"_s, u"edit-find"_s},
        {u"Salir"_s, u"application-exit"_s},
        {u"Aceptar"_s, u"object-select"_s},
        {u"Anilla"_s, u"view-list"_s},
        {u"Socios"_s, u"avatar-default"_s},
        {u"Club"_s, u"system-users"_s},
        {u"Pal/Club"_s, u"system-users"_s},
        {u"Palomas"_s, u"emoji-nature"_s},
        {u"Mof. Codigo"_s, u"document-page-setup"_s},
        {u"Modificar Codigo"_s, u"document-page-setup"_s},
        {u"Modificar Codigo del Club"_s, u"document-page-setup"_s},
        {u"Cambio de Licencia"_s, u"document-page-setup"_s},
        {u"Clasificación General"_s, u"starred"_s},
        {u"Concurso"_s, u"x-office-calendar"_s},
        {u"Actualizar"_s, u"view-refresh"_s},
        {u"Leer Reloj"_s, u"find-location"_s},
        {u"Camb"_s, u"document-page-setup"_s},
        {u"Camb."_s, u"document-page-setup"_s},
        {u"C. Licencia"_s, u"document-page-setup"_s},
        {u"Anillas"_s, u"view-list"_s},
        {u"Clasf. General"_s, u"starred"_s},
        {u"Imp"_s, u"document-print"_s},
        {u"Presinto Cesta"_s, u"changes-prevent"_s},
        {u"Clasif Automat."_s, u"system-run"_s},
        {u"Genealogia"_s, u"x-office-address-book"_s},
        {u"Impreso CN1"_s, u"document-print"_s},
        {u"Relacion de Relojes CN3"_s, u"document-print"_s},
    };
    return t;
}

// The picture drawn at the sizes toolbars use; the style greys it for a
// disabled button. Drawn here, so no image plugin is needed to show it.
constexpr int kLados[] = {16, 24, 32, 48};

class Dibujo {
public:
    explicit Dibujo(const QString& nombre) : svg_(u":/iconos/"_s + nombre + u"-symbolic.svg"_s) {}
    bool valido() const { return svg_.isValid(); }

    static bool esLado(int lado) {
        return std::find(std::begin(kLados), std::end(kLados), lado) != std::end(kLados);
    }

    // The picture at one of the sizes, drawn the first time it is asked for;
    // none for another size.
    const QPixmap* lado(int lado) {
        for (size_t i = 0; i < std::size(kLados); ++i) {
            if (kLados[i] == lado) {
                if (dibujados_[i].isNull()) {
                    dibujados_[i] = dibujar(lado);
                }
                return &dibujados_[i];
            }
        }
        return nullptr;
    }

    // The icon of the picture at every size, which answers whatever is not
    // the picture at one of them as it is: another size, a greyed or scaled
    // picture.
    QIcon& completo() {
        if (completo_.isNull()) {
            for (int l : kLados) {
                completo_.addPixmap(*lado(l));
            }
        }
        return completo_;
    }

private:
    QPixmap dibujar(int lado) {
        QPixmap p(lado, lado);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        svg_.render(&pintor);
        pintor.end();
        return p;
    }

    QSvgRenderer svg_;
    QPixmap dibujados_[std::size(kLados)];
    QIcon completo_;
};

// An icon of the picture at the four sizes whose pictures are drawn when
// first shown: a start shows one size of each toolbar picture, not four. A
// plain picture of one of the sizes is given as drawn; anything else comes
// from the icon of all four sizes, so every answer is the one that icon
// gives.
class IconoDibujado : public QIconEngine {
public:
    explicit IconoDibujado(std::shared_ptr<Dibujo> dibujo) : dibujo_(std::move(dibujo)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && size.width() == size.height()) {
            if (const QPixmap* p = dibujo_->lado(size.width())) {
                return *p;
            }
        }
        return dibujo_->completo().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The icon is asked for the size that, scaled, gives `size`.
        QPixmap p = dibujo_->completo().pixmap(sinEscala(size, scale), scale, mode, state);
        p.setDevicePixelRatio(1.0);
        return p;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        dibujo_->completo().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.width() == size.height() && Dibujo::esLado(size.width())) {
            return size;
        }
        return dibujo_->completo().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return dibujo_->completo().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconoDibujado(dibujo_); }

private:
    static QSize sinEscala(const QSize& size, qreal scale) {
        const auto uno = [scale](int escalado) {
            int n = qRound(escalado / scale);
            while (qRound(n * scale) > escalado) {
                --n;
            }
            while (qRound(n * scale) < escalado) {
                ++n;
            }
            return n;
        };
        return {uno(size.width()), uno(size.height())};
    }

    std::shared_ptr<Dibujo> dibujo_;
};

QIcon dibujar(const QString& nombre) {
    auto dibujo = std::make_shared<Dibujo>(nombre);
    if (!dibujo->valido()) {
        return {};
    }
    return QIcon(new IconoDibujado(std::move(dibujo)));
}

QIcon porNombre(const QString& nombre) {
    static QHash<QString, QIcon> hechos;
    if (nombre.isEmpty()) {
        return {};
    }
    auto it = hechos.find(nombre);
    if (it == hechos.end()) {
        it = hechos.insert(nombre, dibujar(nombre));
    }
    return *it;
}

} // namespace

QIcon iconoAccion(const QString& claveOTexto) {
    QString t = claveOTexto.trimmed();
    if (const auto it = tabla().constFind(t); it != tabla().constEnd()) {
        return porNombre(*it);
    }
    // "2 Alta" is "Alta"; "Grabar uno nuevo" is "Grabar".
    while (!t.isEmpty() && (t.front().isDigit() || t.front().isSpace())) {
        t.remove(0, 1);
    }
    if (const auto it = tabla().constFind(t); it != tabla().constEnd()) {
        return porNombre(*it);
    }
    return porNombre(tabla().value(t.section(u' ', 0, 0)));
}

QIcon iconoPrograma() {
    return porNombre(u"emoji-nature"_s);
}

} // namespace core

#include "core/Iconos.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The icon as a QIcon of the picture drawn at the four toolbar sizes, which
// the program's icons must answer like whatever they draw when.
QIcon alCompleto(const QString& nombre) {
    QSvgRenderer svg(u":/iconos/"_s + nombre + u"-symbolic.svg"_s);
    QIcon icono;
    for (int lado : {16, 24, 32, 48}) {
        QPixmap p(lado, lado);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        svg.render(&pintor);
        pintor.end();
        icono.addPixmap(p);
    }
    return icono;
}

QImage pintado(const QIcon& icono, const QRect& donde, QIcon::Mode modo) {
    QImage imagen(64, 64, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    icono.paint(&pintor, donde, Qt::AlignCenter, modo);
    pintor.end();
    return imagen;
}

// Each picture is drawn when first shown, and every size, mode, state and
// scale gives the picture, size and scale the icon of the four drawn sizes
// gives: a greyed disabled button, a size between two drawn ones, a high
// resolution screen.
TEST(Iconos, AnswerAsTheIconOfTheirFourDrawnSizes) {
    const std::pair<QIcon, const char16_t*> iconos[] = {
        {core::iconoAccion(u"bot1"_s), u"system-users"},
        {core::iconoAccion(u"boton14"_s), u"view-refresh"},
        {core::iconoAccion(u"2 Alta"_s), u"list-add"},
        {core::iconoPrograma(), u"emoji-nature"},
    };
    const QSize tamanos[] = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {20, 20},
                             {40, 40}, {64, 64}, {32, 16}, {10, 30}};
    const qreal escalas[] = {1.0, 1.25, 1.5, 2.0};
    const QIcon::Mode modos[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const auto& [icono, nombre] : iconos) {
        const QIcon esperado = alCompleto(QString::fromUtf16(nombre));
        ASSERT_FALSE(icono.isNull());
        for (QIcon::Mode modo : modos) {
            for (QIcon::State estado : {QIcon::Off, QIcon::On}) {
                EXPECT_EQ(icono.availableSizes(modo, estado),
                          esperado.availableSizes(modo, estado));
                for (const QSize& tamano : tamanos) {
                    EXPECT_EQ(icono.actualSize(tamano, modo, estado),
                              esperado.actualSize(tamano, modo, estado));
                    for (qreal escala : escalas) {
                        const QPixmap p = icono.pixmap(tamano, escala, modo, estado);
                        const QPixmap q = esperado.pixmap(tamano, escala, modo, estado);
                        SCOPED_TRACE(testing::Message()
                                     << QString::fromUtf16(nombre).toStdString() << " "
                                     << tamano.width() << "x" << tamano.height() << " @" << escala
                                     << " mode " << modo << " state " << estado);
                        EXPECT_EQ(p.size(), q.size());
                        EXPECT_EQ(p.devicePixelRatio(), q.devicePixelRatio());
                        EXPECT_TRUE(p.toImage() == q.toImage());
                    }
                }
            }
            for (const QRect& donde : {QRect(0, 0, 32, 32), QRect(3, 5, 40, 20)}) {
                EXPECT_TRUE(pintado(icono, donde, modo) == pintado(esperado, donde, modo));
            }
        }
    }
    EXPECT_TRUE(core::iconoAccion(u"no es un botón"_s).isNull());
}

} // namespace

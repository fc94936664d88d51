#include "clocks/bricon/LectorBricon.h"

#include "clocks/bricon/ProtocoloBricon.h"
#include "platform/serial/SerialPort.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

const QString kFinLinea = u"\r\n"_s;
// The highest record index each request can carry.
constexpr int kUltimoIndiceC = 255;
constexpr int kUltimoIndiceP = 65535;
constexpr int kMsTic = 10;

} // namespace

LectorBricon::LectorBricon(const serial::PortDirectory& puertos, LimitesBricon limites)
    : puertos_(puertos), limites_(limites) {}

LectorBricon::~LectorBricon() = default;

bool LectorBricon::cancelada() const {
    return cancelada_ && cancelada_();
}

void LectorBricon::ceder(int ms) {
    puerto_->waitForData(std::max(1, ms));
    const QByteArray b = puerto_->readAll();
    if (!b.isEmpty()) {
        llegado_ += b;
        silencio_ = 0;
    }
}

bool LectorBricon::esperarTics(int tics) {
    QElapsedTimer t;
    t.start();
    const qint64 hasta = static_cast<qint64>(tics) * kMsTic;
    while (t.elapsed() < hasta) {
        if (cancelada()) {
            return false;
        }
        ceder(static_cast<int>(std::min<qint64>(kMsTic, hasta - t.elapsed())));
    }
    return !cancelada();
}

void LectorBricon::anotar(const QString& texto, bool todo) {
    if (todo) {
        lectura_.registro = texto;
    } else {
        lectura_.registro += texto;
    }
    if (avisos_.registro) {
        avisos_.registro(texto, todo);
    }
}

LectorBricon::Respuesta LectorBricon::pedir(PasoBricon paso, int indice, QByteArray& respuesta) {
    // What came after the last reply is no part of this one.
    puerto_->readAll();
    llegado_.clear();
    puerto_->write(peticionBricon(paso, secuencia_, indice));
    QElapsedTimer t;
    t.start();
    const qint64 espera = static_cast<qint64>(esperaRespuestaTics(paso)) * kMsTic;
    const qint64 silencioAntes = silencio_;
    while (llegado_.isEmpty()) {
        if (cancelada()) {
            return Respuesta::Cancelada;
        }
        if (silencioAntes + t.elapsed() >= limites_.silencioMs) {
            return Respuesta::Silencio;
        }
        if (t.elapsed() >= espera) {
            silencio_ = silencioAntes + t.elapsed();
            return Respuesta::SinRespuesta;
        }
        ceder(kMsTic);
    }
    QElapsedTimer parada;
    parada.start();
    qsizetype tenidos = llegado_.size();
    for (;;) {
        const int largo =
            llegado_.size() >= 4 ? longitudRespuesta(paso, static_cast<quint8>(llegado_[3])) : 4;
        if (llegado_.size() >= largo) {
            respuesta = llegado_.left(largo);
            llegado_.remove(0, largo);
            return Respuesta::Recibida;
        }
        if (cancelada()) {
            return Respuesta::Cancelada;
        }
        if (parada.elapsed() >= limites_.paradaMs) {
            return Respuesta::Parada;
        }
        ceder(kMsTic);
        if (llegado_.size() != tenidos) {
            tenidos = llegado_.size();
            parada.restart();
        }
    }
}

LecturaBricon LectorBricon::terminar(Respuesta r) {
    switch (r) {
    case Respuesta::Silencio:
        lectura_.fin = LecturaBricon::Fin::Silencio;
        break;
    case Respuesta::Parada:
        lectura_.fin = LecturaBricon::Fin::Parada;
        break;
    default:
        lectura_.fin = LecturaBricon::Fin::Interrumpida;
        break;
    }
    lectura_.registro.clear();
    lectura_.lineasArchivo.clear();
    return lectura_;
}

LecturaBricon LectorBricon::leer(const AjustesBricon& ajustes, Modo modo,
                                 const std::function<bool()>& cancelar, const Avisos& avisos) {
    lectura_ = {};
    cancelada_ = cancelar;
    avisos_ = avisos;
    llegado_.clear();
    silencio_ = 0;
    const quint8 primera = modo == Modo::Lista ? kSecuenciaLista : kSecuenciaArchivo;
    secuencia_ = primera;
    puerto_ = std::make_unique<serial::SerialPort>(puertos_);
    if (!puerto_->open(ajustes.Puerto, u"9600,N,8,1"_s, &lectura_.error)) {
        lectura_.fin = LecturaBricon::Fin::PuertoCerrado;
        return lectura_;
    }
    // The port closes however the reading ends.
    const std::unique_ptr<serial::SerialPort, void (*)(serial::SerialPort*)> cierre(
        puerto_.get(), [](serial::SerialPort* p) { p->close(); });
    const auto estado = [this](const QString& t) {
        if (avisos_.estado) {
            avisos_.estado(t);
        }
    };
    const int pausa = ajustes.Delay;
    estado(u"Conectar Reloj ...."_s);
    esperarTics(ajustes.Timing);

    QByteArray r;
    while (!this->cancelada()) {
        const Respuesta x = pedir(PasoBricon::Identificacion, 0, r);
        if (x == Respuesta::Recibida) {
            lectura_.nombre = nombreReloj(r);
            anotar(lectura_.nombre, true);
            break;
        }
        if (x != Respuesta::SinRespuesta) {
            return terminar(x);
        }
        secuencia_ = siguienteSecuencia(secuencia_, primera);
        esperarTics(pausa);
    }

    esperarTics(4 * pausa);
    while (!this->cancelada()) {
        const Respuesta x = pedir(PasoBricon::Propietario, 0, r);
        if (x == Respuesta::Recibida) {
            lectura_.version = versionReloj(r);
            lectura_.licencia = licenciaReloj(r);
            estado(lectura_.version);
            if (avisos_.datosReloj) {
                avisos_.datosReloj(lectura_.nombre, lectura_.version, lectura_.licencia);
            }
            const QString cabecera =
                lineaCabecera(lectura_.nombre, lectura_.version, lectura_.licencia);
            anotar(cabecera + kFinLinea, true);
            lectura_.lineasArchivo << cabecera;
            break;
        }
        if (x != Respuesta::SinRespuesta) {
            return terminar(x);
        }
    }

    esperarTics(4 * pausa);
    for (int i = 0; !this->cancelada();) {
        const Respuesta x = pedir(PasoBricon::RegistroC, i, r);
        if (x == Respuesta::SinRespuesta) {
            esperarTics(4 * pausa);
            continue;
        }
        if (x != Respuesta::Recibida) {
            return terminar(x);
        }
        if (sinMasRegistros(r)) {
            break;
        }
        const QString texto = textoRegistroC(r);
        estado(texto);
        anotar(lineaC(texto) + kFinLinea, false);
        // The index is one byte: one more would ask for record 0 again.
        if (i == kUltimoIndiceC) {
            break;
        }
        esperarTics(4 * pausa);
        ++i;
    }

    esperarTics(4 * pausa);
    for (int i = 0; !this->cancelada();) {
        const Respuesta x = pedir(PasoBricon::RegistroP, i, r);
        if (x == Respuesta::SinRespuesta) {
            esperarTics(2 * pausa);
            continue;
        }
        if (x != Respuesta::Recibida) {
            return terminar(x);
        }
        if (sinMasRegistros(r)) {
            break;
        }
        const QString texto = textoRegistroP(r);
        estado(texto);
        anotar(lineaP(texto) + kFinLinea, false);
        lectura_.lineasArchivo << lineaPArchivo(texto);
        if (i == kUltimoIndiceP) {
            break;
        }
        esperarTics(2 * pausa);
        ++i;
    }

    esperarTics(20);
    while (!this->cancelada()) {
        const Respuesta x = pedir(PasoBricon::Fin, 0, r);
        if (x == Respuesta::Recibida) {
            break;
        }
        if (x != Respuesta::SinRespuesta) {
            return terminar(x);
        }
    }
    if (this->cancelada()) {
        lectura_.fin = LecturaBricon::Fin::Cancelada;
        lectura_.registro.clear();
        lectura_.lineasArchivo.clear();
    }
    return lectura_;
}

} // namespace relojes

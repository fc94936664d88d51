#include "platform/vendor/Benzing.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace vendor {

namespace {

QByteArray relleno(QByteArray registro, int longitud) {
    registro.truncate(longitud);
    return registro.leftJustified(longitud, ' ');
}

RespuestaBenzing sinPuerto(int longitud) {
    return {relleno({}, longitud), kBenzingPuertoNoHabilitado};
}

} // namespace

RespuestaBenzing BenzingSinReloj::get_system_data(int) {
    return sinPuerto(kBenzingSistema);
}
RespuestaBenzing BenzingSinReloj::get_evaluation_task(int) {
    return sinPuerto(kBenzingEvaluacion);
}
RespuestaBenzing BenzingSinReloj::get_evaluation_data(int) {
    return sinPuerto(kBenzingEvaluacion);
}
RespuestaBenzing BenzingSinReloj::get_pigeon_stock_task(int) {
    return sinPuerto(kBenzingEvaluacion);
}
RespuestaBenzing BenzingSinReloj::get_pigeon_stock(int) {
    return sinPuerto(kBenzingEvaluacion);
}

bool SimuladorBenzing::cargar(const QString& archivo, QString* error) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = f.errorString();
        }
        return false;
    }
    const QList<QByteArray> lineas = f.readAll().split('\n');
    int numero = 0;
    for (QByteArray linea : lineas) {
        ++numero;
        if (linea.endsWith('\r')) {
            linea.chop(1);
        }
        if (linea.isEmpty() || linea.startsWith('#')) {
            continue;
        }
        const qsizetype a = linea.indexOf('|');
        const qsizetype b = a < 0 ? -1 : linea.indexOf('|', a + 1);
        bool ok = false;
        const int estado = b < 0 ? 0 : linea.mid(a + 1, b - a - 1).toInt(&ok);
        const QByteArray clase = linea.left(a);
        if (!ok || (clase != "puerto" && clase != "sistema" && clase != "evaluacion" &&
                    clase != "stock")) {
            if (error) {
                *error = u"Línea %1 incorrecta"_s.arg(numero);
            }
            return false;
        }
        const Linea l{estado, linea.mid(b + 1)};
        if (clase == "puerto") {
            puerto_ = estado;
        } else if (clase == "sistema") {
            sistema_ = l;
        } else if (clase == "evaluacion") {
            evaluaciones_.append(l);
        } else {
            stock_.append(l);
        }
    }
    return true;
}

RespuestaBenzing SimuladorBenzing::siguiente(const QList<Linea>& lista, qsizetype& pos,
                                             int puerto) {
    if (puerto != puerto_) {
        return sinPuerto(kBenzingEvaluacion);
    }
    if (pos >= lista.size()) {
        return {relleno({}, kBenzingEvaluacion), 1};
    }
    const Linea& l = lista[pos++];
    return {relleno(l.registro, kBenzingEvaluacion), l.estado};
}

RespuestaBenzing SimuladorBenzing::get_system_data(int puerto) {
    llamadas_ << u"get_system_data %1"_s.arg(puerto);
    if (puerto != puerto_) {
        return sinPuerto(kBenzingSistema);
    }
    return {relleno(sistema_.registro, kBenzingSistema), sistema_.estado};
}

RespuestaBenzing SimuladorBenzing::get_evaluation_task(int puerto) {
    llamadas_ << u"get_evaluation_task %1"_s.arg(puerto);
    enEvaluacion_ = 0;
    return siguiente(evaluaciones_, enEvaluacion_, puerto);
}

RespuestaBenzing SimuladorBenzing::get_evaluation_data(int puerto) {
    llamadas_ << u"get_evaluation_data %1"_s.arg(puerto);
    return siguiente(evaluaciones_, enEvaluacion_, puerto);
}

RespuestaBenzing SimuladorBenzing::get_pigeon_stock_task(int puerto) {
    llamadas_ << u"get_pigeon_stock_task %1"_s.arg(puerto);
    enStock_ = 0;
    return siguiente(stock_, enStock_, puerto);
}

RespuestaBenzing SimuladorBenzing::get_pigeon_stock(int puerto) {
    llamadas_ << u"get_pigeon_stock %1"_s.arg(puerto);
    return siguiente(stock_, enStock_, puerto);
}

} // namespace vendor

// A second workstation for the semaphore tests:
//   auxiliar_semaforo PROGRAM_FOLDER DATABASE COMPUTER
// takes the "SEL" lock as COMPUTER, prints "TOMADO" (or "RECUSADO"), then
// reads commands from its input: "LIBERA MS" waits MS milliseconds, releases
// the lock and prints "LIBERADO"; "FIM" ends.
#include "core/data/DMClient.h"
#include "core/data/Firebird.h"
#include "core/system/PastaPrograma.h"

#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    const QString computador = QString::fromLocal8Bit(argv[3]);
    TDMClient cliente;
    const bool tomado = cliente.SinalizaSemaforo(QStringLiteral("F"), computador, QStringLiteral("SEL"));
    std::printf(tomado ? "TOMADO\n" : "RECUSADO\n");
    std::fflush(stdout);
    std::string linha;
    while (std::getline(std::cin, linha)) {
        if (linha.rfind("LIBERA", 0) == 0) {
            QThread::msleep(unsigned(std::stoi(linha.substr(6))));
            const bool ok = cliente.SinalizaSemaforo(QStringLiteral("A"), computador, QStringLiteral("SEL"));
            std::printf(ok ? "LIBERADO\n" : "NAO_LIBERADO\n");
            std::fflush(stdout);
        } else if (linha == "FIM") {
            break;
        }
    }
    return 0;
}

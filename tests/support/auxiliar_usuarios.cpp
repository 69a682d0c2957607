// A second workstation for the users-logged tests:
//   auxiliar_usuarios PROGRAM_FOLDER DATABASE USER_ID USER_NAME
// logs the user in (its users-logged row and connection context), prints
// "LOGADO" and its connection's number, then reads commands: "VE ID" prints
// "SIM" or "NAO" (is that user logged?), "SAI" deletes its row and prints
// "SAIU", "FIM" ends.
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/system/PastaPrograma.h"
#include "users/host/FrmUserControl.h"
#include "users/control/UserControl.h"

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TDMServer servidor;
    DefineDMServer(&servidor);
    TFrmUserControl form(&servidor);
    TUserControl& uc = *form.UserControlDUXOR();
    uc.CurrentUser().UserID = std::atoi(argv[3]);
    uc.CurrentUser().UserName = QString::fromLocal8Bit(argv[4]);
    if (!uc.UsersLogged.RegistraUsuarioLogado(QStringLiteral("SERVIDOR-APP"))) {
        std::printf("FALHOU\n");
        return 1;
    }
    const qint64 anexo =
        uc.AbreConsulta(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"))->Campo(0).ComoInteiro64();
    std::printf("LOGADO %lld\n", static_cast<long long>(anexo));
    std::fflush(stdout);
    std::string linha;
    while (std::getline(std::cin, linha)) {
        if (linha.rfind("VE ", 0) == 0) {
            std::printf(uc.UsersLogged.UsuarioJaLogado(std::stoi(linha.substr(3))) ? "SIM\n" : "NAO\n");
        } else if (linha == "SAI") {
            uc.UsersLogged.DelCurrentUser();
            std::printf("SAIU\n");
        } else if (linha == "FIM") {
            break;
        }
        std::fflush(stdout);
    }
    DefineDMServer(nullptr);
    return 0;
}

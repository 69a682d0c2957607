// A workstation adding annotations to one birth, for the tests of two
// workstations on the Firebird server:
//   auxiliar_averbacoes PROGRAM_FOLDER DATABASE BIRTH COUNT NAME
// prints "PRONTO"; on a line "VAI" it saves COUNT annotations of that birth,
// each as the annotation form does (number 1, one script), printing
// "GRAVADO i" after each save and "RECUSADO i" for a save refused, then
// "FIM". The messages shown are printed as "MSG text".
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/PastaPrograma.h"
#include "livroe/averbacoes/AverbaNascCTR.h"
#include "tests/support/EstacaoAuxiliar.h"

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 6)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    const int nascimento = std::stoi(argv[3]);
    const int quantidade = std::stoi(argv[4]);
    const QString nome = QString::fromUtf8(argv[5]);
    TMensagensImpressas mensagens;
    DefineApresentadorMensagem(&mensagens);
    TDMServer servidor;
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);
    TUsuarioLogado::UCIdUser = 30;
    DataServidor::Define(TDateTime::DeData(QDate::currentDate()));

    std::printf("PRONTO\n");
    std::fflush(stdout);
    std::string linha;
    while (std::getline(std::cin, linha) && linha != "VAI") {
    }
    int recusas = 0;
    for (int i = 1; i <= quantidade; ++i) {
        auto a = TAverbaNascCTR::NovoRegistro();
        a->CODNASCIMENTO = nascimento;
        a->DATAREGISTRO = TDateTime::DeData(QDate::currentDate());
        a->TIPO_AVERB_ANOT = QStringLiteral("V");
        a->IMPRIME_NA_CERTIDAO = QStringLiteral("S");
        a->AVERBACAO = nome + QLatin1Char(' ') + QString::number(i);
        TModel::InicializaScript();
        const bool gravou = TModel::Inserir(*a) && TModel::GravaScriptNoBanco();
        std::printf("%s %d\n", gravou ? "GRAVADO" : "RECUSADO", i);
        std::fflush(stdout);
        if (!gravou)
            ++recusas;
    }
    std::printf("FIM\n");
    std::fflush(stdout);
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    return recusas == 0 ? 0 : 1;
}

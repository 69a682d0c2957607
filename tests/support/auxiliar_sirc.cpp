// A workstation sending births to SIRC, for the tests of two workstations on
// the Firebird server:
//   auxiliar_sirc PROGRAM_FOLDER DATABASE COMPUTER SYSTEM_FOLDER KEY CODES
// opens the SIRC export screen on 15/03/2021 as COMPUTER, lists the births
// of its proposed period and leaves marked only those whose CODNASCIMENTO
// is among CODES (comma-separated); prints "PRONTO"; on a line "VAI" it
// sends them as the clerk "11144477735", then prints "FIM". The messages
// shown are printed as "MSG text". KEY is the installation's scrambling key.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/JanelaModal.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "sirc/exporta/FrmExportaSIRCRegistro.h"
#include "sirc/exporta/FrmUsuarioSenhaSIRC.h"
#include "tests/support/EstacaoAuxiliar.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cstdio>
#include <iostream>
#include <set>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 7)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TInfoConexao::NomeComputador = QString::fromLocal8Bit(argv[3]);
    TInfoConexao::PastaSistema = QString::fromLocal8Bit(argv[4]);
    TInfoConexao::ChaveCriptografia = std::stoi(argv[5]);
    TInfoConexao::ChaveCriptografiaDefinida = true;
    std::set<int> codigos;
    for (const QString& c : QString::fromLocal8Bit(argv[6]).split(QLatin1Char(',')))
        codigos.insert(c.toInt());
    TMensagensImpressas mensagens;
    DefineApresentadorMensagem(&mensagens);
    TDMServer servidor;
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);
    TInfoEmpresa::CodServentia = QStringLiteral("123456");
    TUsuarioLogado::CPF = QStringLiteral("11144477735");
    DataServidor::Define(TDateTime::DeData(QDate(2021, 3, 15)));
    DefineExibeModal([](QDialog& p_Janela) {
        auto* d = dynamic_cast<TFrmUsuarioSenhaSIRC*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->QZ_ValidadorDoc_CPF->DefineTexto(QStringLiteral("11144477735"));
        d->QZ_TextEdit_Senha->setText(QStringLiteral("s3nh@"));
        d->BtnOK->click();
        return d->result();
    });

    int resultado = 0;
    {
        TFrmExportaSIRCRegistro form;
        form.resize(1200, 700);
        form.show();
        QApplication::processEvents();
        form.cxButtonProcessar->click();
        QApplication::processEvents();
        QTableView* grade = form.Grades[0];
        TModeloGrid* modelo = ModeloGridDe(*grade);
        TDataSetMemoria* lista = form.Lista(0);
        if (!modelo || !lista) {
            resultado = 1;
        } else {
            for (int r = 0; r < modelo->rowCount(); ++r) {
                lista->DefineNumeroRegistro(modelo->mapToSource(modelo->index(r, 0)).row() + 1);
                if (codigos.count(lista->CampoPorNome(QStringLiteral("CODNASCIMENTO")).ComoInteiro()))
                    continue;
                grade->setCurrentIndex(modelo->index(r, 1));
                form.InverteMarca(0);
            }
            std::printf("PRONTO %s\n", form.QZ_ValidadorNum_ToRegExport->text().toUtf8().constData());
            std::fflush(stdout);
            std::string linha;
            while (std::getline(std::cin, linha) && linha != "VAI") {
            }
            form.BtBtnExportaXML_SIRC->click();
            QApplication::processEvents();
        }
    }
    std::printf("FIM\n");
    std::fflush(stdout);
    DefineExibeModal(nullptr);
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    return resultado;
}

/*
 * Points the two query addresses in the settings at a local server shared by the suite, then lets
 * a test work a dialog from inside the call that would show it modally. A test installs its steps
 * with AoMostrar before running the code that opens the dialog, because the steps run later, from
 * the hook. LeComprovante instead queues its reading and presses the print button itself. The
 * modal hook and the settings live outside the fixture object, so SetUp and TearDown put them back
 * around a test.
 */
#pragma once
// What the tests of the tax-office queries share: the local pages started
// once per suite, the pages' addresses in the office's settings, the
// dialogs driven while shown, and the receipts read while open.
#include "core/data/DMClient.h"
#include "core/state/Internet.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Embaralha.h"
#include "core/system/RequisicaoHttp.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "core/widgets/JanelaModal.h"
#include "registers/receita/ConsultaCNPJ_ACBr.h"
#include "registers/receita/ConsultaCPF_ACBr.h"
#include "registers/receita/FrmConsultaCNPJ_ACBr.h"
#include "registers/receita/FrmConsultaCPF_ACBr.h"
#include "registers/receita/FrmConsultaReceita.h"
#include "registers/receita/PecasConsultaReceita.h"
#include "shell/janelas/FormularioModal.h"
#include "shell/relatorios/FrmPreviewConsultaReceita.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ServidorCep.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TConsultaReceitaTeste : public TTesteComServidor {
protected:
    TConsultaReceitaTeste()
        : TTesteComServidor(true)
    {
    }
    // Runs before the first SetUp of the suite, which already needs the server's base address.
    // Whatever state the server holds carries over from one test to the next.
    static void SetUpTestSuite() { s_Servidor = std::make_unique<TServidorCepTeste>(); }
    static void TearDownTestSuite() { s_Servidor.reset(); }
    void SetUp() override
    {
        // The base goes first, since the lines below write into its folder and its database.
        TTesteComServidor::SetUp();
        TArquivoIni(Pasta() + QStringLiteral("DUXOR_BANCO.INI"))
            .GravaInteiro(QStringLiteral("RECEITA"), QStringLiteral("TEMPO_LIMITE"), 1);
        // The office keeps the pages' addresses as it types them; the program reads them in lower case.
        DefineLinks(s_Servidor->Base() + QStringLiteral("CPF/ConsultaPublica.asp"),
                    s_Servidor->Base() + QStringLiteral("CNPJ/Cnpjreva_Solicitacao.asp"));
        RegistraComprovantesReceita();
    }
    void TearDown() override
    {
        // The installed hook holds the test's steps, which may refer to locals of a finished test,
        // so it is removed here.
        DefineExibeModal(nullptr);
        TInternet::Limpa();
        RegistraComprovantesReceita();
        TTesteComServidor::TearDown();
    }
    // GetLinks comes after both updates so that it sees the two new addresses together. Rows 9 and
    // 10 must already exist: an UPDATE that matches no row changes nothing and reports no error.
    void DefineLinks(const QString& p_CPF, const QString& p_CNPJ)
    {
        Sql(QStringLiteral("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = '%1' WHERE ID_PARAMETRO = 9").arg(p_CPF));
        Sql(QStringLiteral("UPDATE PARAMETRO_SISTEMA SET CAMPO_VAR = '%1' WHERE ID_PARAMETRO = 10").arg(p_CNPJ));
        TInfoConexao::GetLinks();
    }
    // Runs the steps while the dialog is shown (its first show fetches the captcha).
    template <class TJanela>
    void AoMostrar(const std::function<void(TJanela&)>& p_Passos)
    {
        // The hook stays in place until replaced, so a second dialog opened through it gets the
        // same steps. The cast to a reference throws std::bad_cast if a dialog of another class
        // turns up. As show() does not block, the steps run straight after it, and the caller
        // receives the result they left through accept or reject.
        DefineExibeModal([p_Passos](QDialog& p_Janela) {
            auto& janela = dynamic_cast<TJanela&>(p_Janela);
            janela.show();
            p_Passos(janela);
            janela.hide();
            return janela.result();
        });
    }
    // Boxes come before messages, whatever order they were raised in, so the list does not tell
    // which of the two kinds came first.
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& c : Gravador().caixas)
            t << c.texto;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    static int LarguraCaptcha(QLabel* p_Imagem) { return p_Imagem->pixmap().width(); }
    // Asks whether the widget would show if its window did, so it also works on a hidden window,
    // where isVisible() would be false.
    static bool Visivel(QWidget* w) { return w->isVisibleTo(w->window()); }
    static void Consulta(QLineEdit* p_Captcha, QPushButton* p_Consultar, const QString& p_Texto)
    {
        p_Captcha->setText(p_Texto);
        p_Consultar->click();
    }
    // The receipt the print button opens, read while it is shown, then closed.
    static void LeComprovante(const char* p_Nome, QPushButton* p_Imprimir,
                              const std::function<void(TfrmPreviewConsultaReceita&)>& p_Le)
    {
        bool lido = false;
        // Queued before the click, because the click has to run an event loop of its own, as a
        // modal window does, for the timer to fire in time. Closing the receipt lets that loop end
        // and the click return.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TfrmPreviewConsultaReceita*>(w);
                    f && f->objectName() == QLatin1String(p_Nome) && f->isVisible()) {
                    lido = true;
                    p_Le(*f);
                    f->close();
                }
        });
        p_Imprimir->click();
        EXPECT_TRUE(lido) << "the receipt was not shown";
    }

    // Being inline, the member is defined in this header without a separate source file, and the
    // test classes derived from this one share the same pointer.
    static inline std::unique_ptr<TServidorCepTeste> s_Servidor;
};

using TCPF = TFrmConsultaCPF_ACBr;
using TCNPJ = TFrmConsultaCNPJ_ACBr;

/*
 * Exercises a postal-code panel against a local test server, from typing the code to reading the
 * address found. SetUp writes the server's address and a short time limit to an INI file, and the
 * lookup takes its settings from there. Leaving the edit checks the code, and the button then
 * looks it up; the address is read from the panel and the failures from the recorder's boxes. The
 * button depends on an earlier exit that accepted the code, so the order of these steps matters.
 */
#include "core/system/ArquivoIni.h"
#include "shell/controls/TextoMascara.h"
#include "shell/validadores/ConsultaCEP.h"
#include "shell/validadores/ValidadorCEP.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ServidorCep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TServidorCep = TServidorCepTeste;

class ValidadorCEPTest : public ::testing::Test {
protected:
    // One server serves the whole suite, while the folder and its INI file are made anew for each
    // test, so a test may change the settings without affecting the next.
    static void SetUpTestSuite() { s_Servidor = std::make_unique<TServidorCep>(); }
    static void TearDownTestSuite() { s_Servidor.reset(); }
    void SetUp() override
    {
        Gravador().Limpa();
        // The name is joined directly to the folder, so Pasta() has to end with a separator.
        TArquivoIni ini(m_Pasta.Pasta() + QStringLiteral("DUXOR_BANCO.INI"));
        ini.GravaTexto(QStringLiteral("CEP"), QStringLiteral("ENDERECO"), s_Servidor->Endereco());
        // One second is the limit, which keeps the case with no timely answer short.
        ini.GravaInteiro(QStringLiteral("CEP"), QStringLiteral("TEMPO_LIMITE"), 1);
    }
    TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    QStringList Caixas()
    {
        QStringList t;
        for (const auto& c : Gravador().caixas)
            t << c.texto;
        return t;
    }
    // Types the code and leaves the edit.
    void Informa(TPnlValidadorCEP& p_Painel, const QString& p_Codigo)
    {
        // The text goes in without mask literals; the exit event that follows is what makes the
        // panel check it.
        DefineTextoSemLiterais(*p_Painel.ValidadorMaskEdit(), p_Codigo);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(p_Painel.ValidadorMaskEdit(), &saida);
    }

    static std::unique_ptr<TServidorCep> s_Servidor;
    TPastaProgramaTeste m_Pasta;
};
std::unique_ptr<TServidorCep> ValidadorCEPTest::s_Servidor;

TEST_F(ValidadorCEPTest, PartesDoPainel)
{
    TPnlValidadorCEP painel;
    EXPECT_EQ(painel.size(), QSize(260, 24));
    ASSERT_NE(painel.findChild<QLineEdit*>(QStringLiteral("ValidadorMaskEdit")), nullptr);
    ASSERT_NE(painel.findChild<QToolButton*>(QStringLiteral("ButtonBuscaCEP")), nullptr);
    auto* asterisco = painel.findChild<QLabel*>(QStringLiteral("LblCampo_Obrigatorio_Asterisco"));
    ASSERT_NE(asterisco, nullptr);
    EXPECT_EQ(asterisco->text(), QString());
    painel.DefineObrigatorio(Sim);
    EXPECT_EQ(asterisco->text(), QStringLiteral("*"));
    EXPECT_EQ(painel.ButtonCEP()->toolTip(), QStringLiteral("Consultar CEP"));
    EXPECT_EQ(painel.ValidadorMaskEdit()->geometry(), QRect(260 - 85 - 24, 1, 85, 22));
    // The edit and the button are placed from the right edge: in a width of 260 the edit starts at
    // 151 and the button at 238.
    EXPECT_EQ(painel.ButtonCEP()->geometry(), QRect(260 - 24 + 2, 2, 19, 19));
    // Qt holds back the resize event of a hidden widget, so the panel is shown before the layout
    // is tested again. At width 300 the edit moves to 191.
    painel.show();
    painel.resize(300, 24);
    QCoreApplication::processEvents();
    EXPECT_EQ(painel.ValidadorMaskEdit()->x(), 300 - 85 - 24);
}

TEST_F(ValidadorCEPTest, SaidaDoCodigo)
{
    TPnlValidadorCEP painel;
    // Before any exit the button does nothing.
    painel.ButtonCEPClick();
    EXPECT_TRUE(Gravador().caixas.isEmpty());
    EXPECT_FALSE(painel.LocalizouCEP());

    Informa(painel, QStringLiteral("1001000"));
    EXPECT_FALSE(painel.Result());
    EXPECT_EQ(Caixas(), QStringList{QStringLiteral("Número do CEP incompleto.")});
    // An incomplete code is erased as well as reported, so the next click has nothing to look up.
    EXPECT_EQ(painel.Texto().trimmed(), QString());
    painel.ButtonCEPClick();
    EXPECT_EQ(Gravador().caixas.size(), 1);  // a refused code is not looked up

    Informa(painel, QString());
    EXPECT_TRUE(painel.Result());
    Informa(painel, QStringLiteral("01001000"));
    EXPECT_TRUE(painel.Result());
    // Texto leaves out the hyphen that the mask displays.
    EXPECT_EQ(painel.Texto(), QStringLiteral("01001000"));
    EXPECT_EQ(painel.ValidadorMaskEdit()->displayText(), QStringLiteral("01001-000"));
}

TEST_F(ValidadorCEPTest, EnderecoEncontradoEmMaiusculasECortado)
{
    TPnlValidadorCEP painel;
    Informa(painel, QStringLiteral("01001000"));
    painel.ButtonCEPClick();
    EXPECT_TRUE(Gravador().caixas.isEmpty()) << Caixas().join('|').toStdString();
    ASSERT_TRUE(painel.LocalizouCEP());
    EXPECT_EQ(painel.CEP_Rua(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(painel.CEP_Bairro(), QStringLiteral("CENTRO HISTÓRICO DE SÃO PAULO"));
    EXPECT_EQ(painel.CEP_Municipio(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(painel.CEP_Complemento(), QString());
    EXPECT_EQ(painel.CEP_UF(), QStringLiteral("SP"));

    Informa(painel, QStringLiteral("12345678"));
    painel.ButtonCEPClick();
    ASSERT_TRUE(painel.LocalizouCEP());
    EXPECT_EQ(painel.CEP_Rua(), QStringLiteral("AVENIDA PROFESSOR DOUTOR JOAQUIM ALVES D"));
    // Long answers are cut to a fixed number of characters: 40 for street and city, 30 for
    // district and 15 for the complement. A cut may end on a blank, which is kept, as the district
    // and the complement show.
    EXPECT_EQ(painel.CEP_Rua().size(), 40);
    EXPECT_EQ(painel.CEP_Bairro(), QStringLiteral("BAIRRO DE NOME MUITO COMPRIDO "));
    EXPECT_EQ(painel.CEP_Municipio(), QStringLiteral("MUNICÍPIO DE NOME MUITO MAS MUITO COMPRI"));
    EXPECT_EQ(painel.CEP_Complemento(), QStringLiteral("LADO PAR ATÉ O "));
    EXPECT_EQ(painel.CEP_UF(), QStringLiteral("RJ"));
}

TEST_F(ValidadorCEPTest, FalhasDaConsultaMostramOMotivoEGuardamOEnderecoAnterior)
{
    TPnlValidadorCEP painel;
    // A successful lookup comes first, so that there is an address for the failures to leave
    // untouched.
    Informa(painel, QStringLiteral("01001000"));
    painel.ButtonCEPClick();
    ASSERT_TRUE(painel.LocalizouCEP());

    struct Caso {
        const char* cep;
        const char* mensagem;
    } casos[] = {
        {"00000000", "CEP não localizado."},
        {"99999999", "Resposta inválida do serviço de CEP."},
        {"77777777", "CEP inválido"},
        {"88888888", "Tempo esgotado na consulta do CEP."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        Gravador().Limpa();
        Informa(painel, QString::fromLatin1(c.cep));
        // The code itself is well formed, so what fails afterwards is the lookup and not the exit
        // check.
        ASSERT_TRUE(painel.Result());
        QElapsedTimer t;
        t.start();
        painel.ButtonCEPClick();
        // Allows the one-second limit plus generous slack; a lookup that ignored the limit would
        // show here.
        EXPECT_LT(t.elapsed(), 4000);
        EXPECT_EQ(Caixas(), QStringList{QString::fromUtf8(c.mensagem)});
        // This flag alone tells that the lookup failed, because the street and state still hold
        // the earlier address. A caller must test it before using them.
        EXPECT_FALSE(painel.LocalizouCEP());
        EXPECT_EQ(painel.CEP_Rua(), QStringLiteral("RUA DAS FLORES"));
        EXPECT_EQ(painel.CEP_UF(), QStringLiteral("SP"));
    }

    // No service listening: the network's own error.
    TArquivoIni(m_Pasta.Pasta() + QStringLiteral("DUXOR_BANCO.INI"))
        .GravaTexto(QStringLiteral("CEP"), QStringLiteral("ENDERECO"), QStringLiteral("http://127.0.0.1:1/json/"));
    Gravador().Limpa();
    Informa(painel, QStringLiteral("01001000"));
    painel.ButtonCEPClick();
    ASSERT_EQ(Gravador().caixas.size(), 1);
    // The wording comes from the network layer and can vary by platform, so the test asks only for
    // some text.
    EXPECT_FALSE(Gravador().caixas.at(0).texto.isEmpty());
    EXPECT_FALSE(painel.LocalizouCEP());
}

TEST_F(ValidadorCEPTest, EnderecoDoServicoEhConfiguracaoDaInstalacao)
{
    EXPECT_EQ(ConsultaCEP::EnderecoServico(), s_Servidor->Endereco());
    EXPECT_EQ(ConsultaCEP::TempoLimiteSegundos(), 1);
    TArquivoIni ini(m_Pasta.Pasta() + QStringLiteral("DUXOR_BANCO.INI"));
    // With the section gone both settings fall back to their defaults at the next call, so they
    // are read afresh and not held from the first use.
    ini.ApagaSecao(QStringLiteral("CEP"));
    EXPECT_EQ(ConsultaCEP::EnderecoServico(), ConsultaCEP::ENDERECO_PADRAO);
    EXPECT_EQ(ConsultaCEP::TempoLimiteSegundos(), ConsultaCEP::TEMPO_LIMITE_PADRAO);
    ini.GravaTexto(QStringLiteral("CEP"), QStringLiteral("ENDERECO"), QStringLiteral("file:///etc/"));
    const TRespostaCEP r = ConsultaCEP::Busca(QStringLiteral("passwd"));
    EXPECT_FALSE(r.ok);
    // Only the start of the message is compared, which leaves room for details after it. The file
    // address ends in an error result instead of a lookup.
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Endereço do serviço de CEP inválido")));
}

}  // namespace

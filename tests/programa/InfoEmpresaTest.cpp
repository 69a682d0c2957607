/*
 * Checks that the office data kept in TInfoEmpresa follows the office record each time it is
 * loaded. The fixture installs CarregaRegistroEmpresa as the loader and writes the record, and the
 * tests call GetInfoEmpresa and read the static values. Those values are shared by the whole
 * process, so they are cleared before and after each test. A change in the table shows up just
 * after another load, and a load that finds no record must empty what the previous one left.
 */
#include "core/data/FbCliente.h"
#include "core/state/EnvioSuporte.h"
#include "programa/CarregadorEmpresa.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QBuffer>
#include <QImage>

namespace {

class TInfoEmpresaTeste : public TTesteComServidor {
protected:
    TInfoEmpresaTeste()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // The loader has to be installed before a test calls GetInfoEmpresa, and Limpa removes
        // values an earlier test in the same process may have loaded.
        TInfoEmpresa::DefineCarregador(&CarregaRegistroEmpresa);
        TInfoEmpresa::Limpa();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (10, 'CAMPINAS', 'SP', '3509502')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (11, 'NITERÓI', 'RJ', '3303302')");
    }
    void TearDown() override
    {
        // Undone before the base class ends its part, so no loader or office values are left for
        // tests that follow.
        TInfoEmpresa::DefineCarregador(nullptr);
        TInfoEmpresa::Limpa();
        TTesteComServidor::TearDown();
    }
    // Writes office record 1, replacing it on a second call, with the name, city and logo that
    // vary between loads. The remaining columns are constants.
    void Cartorio(const QString& p_Nome, int p_Cidade, const QByteArray& p_Logo = QByteArray())
    {
        auto con = NovaConexao();
        TComandoFirebird c(*con,
                           QStringLiteral("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, CNPJ, TITULAR, CODCIDADE, "
                                          "REGISTROCIVIL, LOGOTIPO, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, "
                                          "CARGOTITULAR, CODSERVENTIA) VALUES (1, ?, '12345678000195', "
                                          "'ANA TITULAR', ?, 'S', ?, 'RUA UM', '1', 'CENTRO', '13000000', 'OFICIAL', "
                                          "'000000') MATCHING (CODCARTORIO)"));
        // The values follow the order of the question marks: name, city, logo. Without a logo a
        // null is sent, so a second call also wipes the picture stored by the first.
        c.DefineParametros({p_Nome, p_Cidade, p_Logo.isEmpty() ? QVariant() : QVariant(p_Logo)});
        c.Executa();
    }
    static QByteArray Jpeg()
    {
        QImage img(8, 6, QImage::Format_RGB32);
        // A new QImage of a given size starts with undefined pixels, so it is filled before being
        // saved.
        img.fill(Qt::red);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "JPG");
        return bytes;
    }
};

// Loads one office, then another with a different name and city and no logo, to show that nothing
// of the first survives. A last load follows a change of the office's code and feeds the support
// e-mail.
TEST_F(TInfoEmpresaTeste, CarregarDuasVezesTrocaCadaValorPeloRegistroAtual)
{
    Cartorio(QStringLiteral("CARTÓRIO DO 1º OFÍCIO"), 10, Jpeg());
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    EXPECT_EQ(TInfoEmpresa::NomeEmpresa, QStringLiteral("CARTÓRIO DO 1º OFÍCIO"));
    EXPECT_EQ(TInfoEmpresa::NomeEmpresa2, TInfoEmpresa::NomeEmpresa);
    EXPECT_EQ(TInfoEmpresa::CNPJ, QStringLiteral("12345678000195"));
    EXPECT_EQ(TInfoEmpresa::Titular, QStringLiteral("ANA TITULAR"));
    EXPECT_EQ(TInfoEmpresa::RegistroCivil, QStringLiteral("S"));
    EXPECT_EQ(TInfoEmpresa::CodCidade, 10);
    EXPECT_EQ(TInfoEmpresa::Cidade, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(TInfoEmpresa::Estado, QStringLiteral("SP"));
    // The size is compared and not the pixels, because JPEG does not keep colours exactly.
    EXPECT_EQ(TInfoEmpresa::Logotipo().size(), QSize(8, 6));
    // The record written here sets LOGOTIPO alone, so the report's logo has nothing to show.
    EXPECT_TRUE(TInfoEmpresa::LogoRelatorio().isNull());

    Cartorio(QStringLiteral("CARTÓRIO DE NITERÓI"), 11);
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    EXPECT_EQ(TInfoEmpresa::NomeEmpresa, QStringLiteral("CARTÓRIO DE NITERÓI"));
    EXPECT_EQ(TInfoEmpresa::Cidade, QStringLiteral("NITERÓI"));
    EXPECT_EQ(TInfoEmpresa::Estado, QStringLiteral("RJ"));
    EXPECT_TRUE(TInfoEmpresa::Logotipo().isNull());  // the new record has no logo
    EXPECT_TRUE(Gravador().caixas.isEmpty());
    // The support e-mail names the office as loaded.
    Sql("UPDATE ZIDAZUZO SET CODSERVENTIA = '123456'");
    // The new code is in the table but not yet in the static values; without this load the e-mail
    // would show the old 000000.
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    const QStringList corpo = CorpoEmailSuporte(TMensagemSuporte {}, DadosEmpresaSuporte());
    EXPECT_TRUE(corpo.contains(QStringLiteral("Empresa: CARTÓRIO DE NITERÓI (123456)"))) << corpo.join('|').toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Cidade/UF: NITERÓI/RJ")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("CNPJ: 12345678000195")));
}

// A full record is loaded first, so that the empty values at the end come from the second load and
// not from a fresh start.
TEST_F(TInfoEmpresaTeste, SemRegistroDoCartorioOsDadosFicamVazios)
{
    Cartorio(QStringLiteral("CARTÓRIO"), 10, Jpeg());
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    Sql("DELETE FROM ZIDAZUZO");
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    EXPECT_EQ(TInfoEmpresa::NomeEmpresa, QString());
    EXPECT_EQ(TInfoEmpresa::Cidade, QString());
    // A number cannot be empty, so a missing record leaves the city's code at 0.
    EXPECT_EQ(TInfoEmpresa::CodCidade, 0);
    EXPECT_TRUE(TInfoEmpresa::Logotipo().isNull());
}

}  // namespace

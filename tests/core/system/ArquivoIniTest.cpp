#include "core/system/ArquivoIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Le(const QString& p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void Grava(const QString& p, const QByteArray& b)
{
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
}

class ArquivoIni : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString caminho = dir.path() + "/DUXOR_CLIENTE.INI";
};

TEST_F(ArquivoIni, ReadsNamesWithoutCaseAndLatin1Values)
{
    Grava(caminho, "; estacao\r\n[Cliente]\r\nServidor = 192.168.0.10\r\nBANCO=C:\\DADOS\\BASE.FDB\r\n"
                   "[PAR\xC2METROS]\r\nAJUDA=http://ajuda/\r\n[GERAL]\r\nLADO PAINEL=DIREITO\r\nNOME=Jos\xE9\r\n");
    TArquivoIni ini(caminho);
    EXPECT_EQ(ini.LeTexto("CLIENTE", "SERVIDOR"), "192.168.0.10");
    EXPECT_EQ(ini.LeTexto("cliente", "banco"), "C:\\DADOS\\BASE.FDB");
    EXPECT_EQ(ini.LeTexto(QString::fromUtf8("parâmetros"), "ajuda"), "http://ajuda/");
    EXPECT_EQ(ini.LeTexto("GERAL", "LADO PAINEL"), "DIREITO");
    EXPECT_EQ(ini.LeTexto("GERAL", "NOME"), QString::fromUtf8("José"));
    EXPECT_EQ(ini.LeTexto("GERAL", "FALTA", "padrão"), "padrão");
    EXPECT_EQ(ini.LeInteiro("CLIENTE", "PORTA_SOCKET", 588), 588);
    EXPECT_EQ(ini.Secoes(), QStringList({"Cliente", QString::fromUtf8("PARÂMETROS"), "GERAL"}));
}

TEST_F(ArquivoIni, WritingKeepsOtherLinesAndWritesLatin1WithCrLf)
{
    Grava(caminho, "; comentario\r\n[CLIENTE]\r\nSERVIDOR=A\r\nOUTRA=x\r\n\r\n[GERAL]\r\nLOG_ATIVO=N\r\n");
    TArquivoIni ini(caminho);
    ASSERT_TRUE(ini.GravaTexto("cliente", "servidor", "B"));
    ASSERT_TRUE(ini.GravaTexto("CLIENTE", "BANCO", QString::fromUtf8("/dados/SÃO.FDB")));
    ASSERT_TRUE(ini.GravaTexto("CLIENTE5", "APELIDO", "Filial"));
    EXPECT_EQ(Le(caminho), QByteArray("; comentario\r\n[CLIENTE]\r\nSERVIDOR=B\r\nOUTRA=x\r\nBANCO=/dados/S\xC3O.FDB\r\n"
                                      "\r\n[GERAL]\r\nLOG_ATIVO=N\r\n\r\n[CLIENTE5]\r\nAPELIDO=Filial\r\n"));
    TArquivoIni relido(caminho);
    EXPECT_EQ(relido.LeTexto("CLIENTE", "BANCO"), QString::fromUtf8("/dados/SÃO.FDB"));
}

TEST_F(ArquivoIni, ErasesSectionAndKey)
{
    Grava(caminho, "[CLIENTE0]\r\nAPELIDO=A\r\n[CLIENTE1]\r\nAPELIDO=B\r\nBANCO=b\r\n[GERAL]\r\nX=1\r\n");
    TArquivoIni ini(caminho);
    ASSERT_TRUE(ini.ApagaSecao("cliente1"));
    ASSERT_TRUE(ini.ApagaChave("GERAL", "X"));
    EXPECT_EQ(Le(caminho), QByteArray("[CLIENTE0]\r\nAPELIDO=A\r\n[GERAL]\r\n"));
    EXPECT_FALSE(ini.ExisteSecao("CLIENTE1"));
    EXPECT_TRUE(ini.ExisteSecao("GERAL"));
}

TEST_F(ArquivoIni, MissingFileReadsDefaultsAndIsCreatedOnWrite)
{
    TArquivoIni ini(caminho);
    EXPECT_FALSE(ini.Existe());
    EXPECT_EQ(ini.LeTexto("GERAL", "TIPO_LOGIN", "SENHA"), "SENHA");
    ASSERT_TRUE(ini.GravaTexto("GERAL", "TIPO_LOGIN", "BIOMETRIA"));
    EXPECT_EQ(Le(caminho), QByteArray("[GERAL]\r\nTIPO_LOGIN=BIOMETRIA\r\n"));
}

}  // namespace

// The office record's rules and its one-row key on a real embedded database.
#include "core/data/DMServer.h"
#include "core/data/FbCliente.h"
#include "registers/cartorio/CartorioCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Saves, reloads and alters the single office record and compares the stored columns with what the
// object held. A helper builds a record that passes the checks, and the tests change only the
// fields they are about. Most saves go through the fixture's save helper, which builds the
// statements and runs the script; the logo test performs those steps itself because it has to pass
// extra commands. Refusals are judged by the recorded message numbers and by the table's contents.
class CartorioCTRTest : public TTesteRegistros {
protected:
    // Creating the record already draws a key from the generator, so each call moves it by one,
    // even if nothing is saved.
    static std::unique_ptr<TCartorioCTR> Cartorio()
    {
        auto c = TCartorioCTR::NovoRegistro();
        c->NOME = "CARTÓRIO DO 1º OFÍCIO";
        c->CNPJ = "11222333000181";
        c->ENDERECO = "RUA D'ÁVILA";
        c->NUMEROPREDIO = "100";
        c->BAIRRO = "CENTRO";
        c->CEP = "79002000";
        c->CPFTITULAR = "52998224725";
        c->TITULAR = "ANA MARIA";
        c->CARGOTITULAR = "OFICIALA";
        c->CODSERVENTIA = "063123";
        return c;
    }
};

TEST_F(CartorioCTRTest, TheRecordIsAlwaysKeyOneWhateverTheGenerator)
{
    // From 5 the new object draws 6, yet the stored key must be 1: the save does not use the
    // number the object carries.
    Sql("SET GENERATOR CODCARTORIO_GEN TO 5");
    auto c = Cartorio();
    EXPECT_EQ(c->CODCARTORIO, 6);
    ASSERT_TRUE(Grava(*c));
    EXPECT_EQ(Escalar("SELECT CODCARTORIO FROM ZIDAZUZO").toInt(), 1);

    // On a fresh database the generator moves once and the key is still 1.
    Sql("DELETE FROM ZIDAZUZO");
    Sql("SET GENERATOR CODCARTORIO_GEN TO 0");
    auto inclusao = Cartorio();
    // The helper has just drawn 1. The object's key is then spoilt on purpose, so a stored 1
    // cannot have come from it.
    inclusao->CODCARTORIO = -1;
    ASSERT_TRUE(Grava(*inclusao));
    EXPECT_EQ(Escalar("SELECT CODCARTORIO FROM ZIDAZUZO").toInt(), 1);
    // An increment of 0 reads the generator without moving it. A result of 1 shows that the save
    // made no second draw.
    EXPECT_EQ(TModel::RetornaGenerator(*inclusao, 0), 1);
}

TEST_F(CartorioCTRTest, ASecondRecordIsRefused)
{
    // On an empty table the question must answer no without a message; the same call after the
    // save answers yes and reports message 97.
    EXPECT_FALSE(TCartorioCTR::CartorioJaCadastrado());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    auto c = Cartorio();
    ASSERT_TRUE(Grava(*c));

    EXPECT_TRUE(TCartorioCTR::CartorioJaCadastrado());
    ASSERT_EQ(Numeros(), QList<int>{97});
    EXPECT_EQ(Gravador().mensagens[0].texto, "Já existe um cartório cadastrado.");

    // Saved without asking first, the one key stops it.
    Gravador().Limpa();
    auto segundo = Cartorio();
    segundo->NOME = "OUTRO";
    EXPECT_FALSE(Grava(*segundo));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZIDAZUZO").toInt(), 1);
    // The first name must still be there, so the refused save did not overwrite the existing row
    // either.
    EXPECT_EQ(Escalar("SELECT NOME FROM ZIDAZUZO").toString(), "CARTÓRIO DO 1º OFÍCIO");
}

TEST_F(CartorioCTRTest, DocumentChecksRefuseTheSaveWithTheirMessages)
{
    struct Caso {
        const char* nome;
        const char* cnpj;
        const char* cpf;
        const char* serventia;
        int mensagem;
    };
    // Each case spoils one field and leaves the others valid, so exactly one message is expected.
    // The check digits of 529982247 work out as 25, so the number ending in 26 is refused; an
    // empty one gets the same message.
    const Caso casos[] = {
        {"CNPJ errado", "11222333000182", "52998224725", "063123", 100},
        {"CPF vazio", "11222333000181", "", "063123", 101},
        {"CPF errado", "11222333000181", "52998224726", "063123", 101},
        {"código curto", "11222333000181", "52998224725", "0631", 108},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Gravador().Limpa();
        auto c = Cartorio();
        c->CNPJ = k.cnpj;
        c->CPFTITULAR = k.cpf;
        c->CODSERVENTIA = k.serventia;
        EXPECT_FALSE(Grava(*c));
        EXPECT_EQ(Numeros(), QList<int>{k.mensagem});
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZIDAZUZO").toInt(), 0);
    }
}

TEST_F(CartorioCTRTest, PhonesAreRightAlignedAndEmptyValuesStoredAsNull)
{
    auto c = Cartorio();
    // Eight digits are stored in nine places: the value gains one leading blank, and it keeps that
    // blank when the record is loaded again.
    c->TELEFONE = "33214567";
    c->FAX = "  ";
    c->SALDO_LIVRO_DIARIO = Currency();
    // The raw value counts ten-thousandths, so 125000 stands for 12.5. The zero balance above is
    // stored as NULL instead of 0.
    c->SALDO_DEP_PREVIO = Currency::DeBruto(125000);
    c->SUBSTITUTO = "   ";
    ASSERT_TRUE(Grava(*c));
    EXPECT_EQ(Escalar("SELECT TELEFONE FROM ZIDAZUZO").toString(), " 33214567");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZIDAZUZO WHERE FAX IS NULL AND SUBSTITUTO IS NULL "
                      "AND CODCIDADE IS NULL AND SALDO_LIVRO_DIARIO IS NULL").toInt(), 1);
    EXPECT_DOUBLE_EQ(Escalar("SELECT SALDO_DEP_PREVIO FROM ZIDAZUZO").toDouble(), 12.5);

    // An alteration that empties the balance stores NULL too.
    auto carregado = TCartorioCTR::CarregaObjeto("1");
    EXPECT_EQ(carregado->TELEFONE, " 33214567");
    EXPECT_EQ(carregado->SALDO_DEP_PREVIO, Currency::DeBruto(125000));
    std::unique_ptr<TCartorioCTR> copia;
    // The copy keeps the balance of 12.5 while the object is set to zero. The update gets both,
    // and the third argument of the save helper selects the update instead of an insert.
    TModel::CopyObject(*carregado, copia);
    carregado->SALDO_DEP_PREVIO = Currency();
    ASSERT_TRUE(Grava(*carregado, copia.get(), true));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZIDAZUZO WHERE SALDO_DEP_PREVIO IS NULL").toInt(), 1);
}

TEST_F(CartorioCTRTest, TheLogosTravelAsBlobsInTheSaveTransaction)
{
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
    auto c = Cartorio();
    c->CODCIDADE = 3;
    c->LOGOREL = QImage(40, 20, QImage::Format_RGB32);
    c->LOGOREL.fill(QColor(200, 0, 0));
    // The script is started by hand here, because the save helper has no way to pass the logo
    // commands along.
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Inserir(*c));
    auto comandos = c->ComandosLogotipos(m_Servidor->SQLConnectionServer());
    // The list holds bare pointers while the commands stay owned by the container above, which
    // must therefore outlive the save.
    std::vector<TComandoFirebird*> lista;
    for (auto& k : comandos)
        lista.push_back(k.get());
    ASSERT_TRUE(TModel::GravaScriptNoBanco(lista));

    // Only one logo was filled in, so the other column must be NULL and not an empty image.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZIDAZUZO WHERE LOGOTIPO IS NULL AND LOGOREL IS NOT NULL").toInt(), 1);
    auto lido = TCartorioCTR::CarregaObjeto("1");
    EXPECT_EQ(lido->NOME, "CARTÓRIO DO 1º OFÍCIO");
    EXPECT_EQ(lido->ENDERECO, "RUA D'ÁVILA");
    EXPECT_EQ(lido->CODCIDADE, 3);
    EXPECT_EQ(lido->LOGOREL.size(), QSize(40, 20));
    // Samples the middle of the 40 by 20 image. The limit of 150, below the 200 that was painted,
    // leaves room for a small colour change in storage.
    EXPECT_GT(qRed(lido->LOGOREL.pixel(20, 10)), 150);
    EXPECT_TRUE(lido->LOGOTIPO.isNull());
}

}  // namespace

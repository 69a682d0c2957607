#include "core/base/Digitos.h"
#include "core/system/Embaralha.h"
#include "core/base/HashSenha.h"
#include "core/system/PastaPrograma.h"

#include "tests/support/BancoTeste.h"

#include <QFile>

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

TEST(HashSenha, Md5OfTheTextTheSaltAnd64InUpperCaseHex)
{
    // Expected values computed apart: md5(text + "61759304812573046195827" + "64").
    const std::pair<QString, QString> casos[] = {
        {"", "C206864F410D6E5F4618285E64A495F9"},
        {"abc", "2C8121EDBD9C1B7A0EC8DC3261B259EE"},
        {"senha123UM", "49441003AEA75ED8D3DF0CAD3E7FE501"},
        {QString::fromUtf8("çãé"), "519A9F21B5D2A330EC8A3C1B09569E0B"},
    };
    for (const auto& [texto, digesto] : casos)
        EXPECT_EQ(HashSenha(texto), digesto) << texto.toStdString();
    // The same password with two user ids (as letters) gives two digests.
    EXPECT_NE(HashSenha("segredo" + QStringLiteral("UMDOIS")), HashSenha("segredo" + QStringLiteral("UMTRES")));
}

TEST(DigitoModulo11Chave, WeightsFromTheRightWrapAtTheHighestWeight)
{
    struct Caso {
        const char* digitos;
        int pesoMaximo;
        bool resto;
        int esperado;
    };
    const Caso casos[] = {
        {"111444777", 10, false, 3},  // check digits of the CPF 111.444.777-35
        {"1114447773", 11, false, 5},
        {"62", 9, false, 0},          // 2*2 + 6*3 = 22, a multiple of 11
        {"62", 9, true, 0},
        {"54", 9, false, 0},          // 4*2 + 5*3 = 23: 11 - 1 = 10 gives 0
        {"54", 9, true, 1},
        {"11", 9, false, 6},          // 1*2 + 1*3 = 5
        {"11", 9, true, 5},
        {"1111", 3, false, 1},        // weights 2, 3, 2, 3: sum 10
        {"1111", 9, false, 8},        // weights 2, 3, 4, 5: sum 14
        {"", 9, false, 0},            // sum 0: 11 gives 0
        {"", 9, true, 0},
        {"123.456", 9, false, DigitoModulo11Chave("123456", 9, false)},  // separators are skipped
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DigitoModulo11Chave(c.digitos, c.pesoMaximo, c.resto), c.esperado)
            << c.digitos << " peso " << c.pesoMaximo << " resto " << c.resto;
}

TEST(Embaralhador, KnownScrambledFormsRoundTripAndSizes)
{
    // The stored form is fixed: these values were computed apart from the
    // algorithm and must keep decoding.
    struct Caso {
        QString texto;
        int chave;
        QString embaralhado;
    };
    const Caso casos[] = {
        {"SENHA", 47230, "Sm3c9eK"},
        {"SENHA", 47231, "S6jfAfl"},
        {QString::fromUtf8("Ação"), 1, "lYob3K"},
        {"abcd", 65535, "odpzM8"},
        {"C$E", 47230 + 64, "nnWV"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CodificaTexto(c.texto, c.chave), c.embaralhado) << c.texto.toStdString();
        EXPECT_EQ(DecodificaTexto(c.embaralhado, c.chave), c.texto) << c.texto.toStdString();
    }

    EXPECT_EQ(CodificaTexto("", 47230), "");
    EXPECT_EQ(DecodificaTexto("", 47230), "");
    // Three bytes give four characters; a last group of one or two, two or three.
    for (int n = 0; n <= 10; ++n) {
        const QString texto = QString("x").repeated(n);
        EXPECT_EQ(CodificaTexto(texto, 1234).size(), n / 3 * 4 + (n % 3 ? n % 3 + 1 : 0)) << n;
    }
    EXPECT_EQ(CodificaTexto("abcd", 1).size(), 6);

    // Every byte value of the workstations' code page and several keys
    // round-trip; a wrong key does not.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        bytes += char(b);
    QStringDecoder cp1252("windows-1252");
    const QString todos = cp1252.decode(bytes);
    for (int chave : {0, 1, 255, 256, 47207, 65535, 65535 + 64}) {
        const QString e = CodificaTexto(todos, chave);
        EXPECT_EQ(DecodificaTexto(e, chave), todos) << chave;
        EXPECT_NE(e, todos);
    }
    EXPECT_NE(DecodificaTexto(CodificaTexto("SENHA", 47230), 47231), "SENHA");
    // The key is 16-bit: a key above it wraps.
    EXPECT_EQ(CodificaTexto("SENHA", 47230 + 65536), CodificaTexto("SENHA", 47230));
    // Text outside the alphabet or of an impossible length is not scrambled text.
    EXPECT_EQ(DecodificaTexto("Sm3c9e'", 47230), "");
    EXPECT_EQ(DecodificaTexto("Sm3c9", 47230), "");
}

TEST(Embaralhador, KeyFromTheCompanyNumber)
{
    EXPECT_EQ(RetornaCodigoTexto("12345678000195", false), "1234567800");
    EXPECT_EQ(RetornaCodigoTexto("123", false), "1238305174");
    EXPECT_EQ(RetornaCodigoTexto("", false), "8305174926");
    EXPECT_EQ(RetornaCodigoTexto("01", true), "5556830517");  // '0' 48 + 7, '1' 49 + 7
    EXPECT_EQ(RetornaCodigoTexto("ABCDEF", true).size(), 10);

    // Two modulus-11 digits over the first nine digits, moved to 150 and up.
    EXPECT_EQ(RetornaDigitosChave("1234567800"), 207);
    EXPECT_EQ(RetornaDigitosChave("0000000000"), 150);
    for (const char* codigo : {"9999999999", "1111111111", "5556830517"}) {
        const int d = RetornaDigitosChave(codigo);
        EXPECT_GE(d, 150) << codigo;
        EXPECT_LE(d, 249) << codigo;
    }

    EXPECT_EQ(ChaveCriptografia("12345678000195"), std::optional<uint16_t>(47207));
    EXPECT_EQ(ChaveCriptografia(" 12345678000195 "), std::optional<uint16_t>(47207));
    EXPECT_EQ(ChaveCriptografia("00000000000000"), std::optional<uint16_t>(47150));
    EXPECT_FALSE(ChaveCriptografia("").has_value());
    EXPECT_FALSE(ChaveCriptografia("1234567800019").has_value());
    EXPECT_FALSE(ChaveCriptografia("1234567800019X").has_value());
}

TEST(Embaralhador, CompanyNumberIsAnInstallationSetting)
{
    TPastaProgramaTeste pasta;
    EXPECT_EQ(NumeroEmpresaChave(), "");
    QFile f(PastaPrograma() + "DUXOR_BANCO.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[BANCO]\r\nUSUARIO=SYSDBA\r\n[CHAVE]\r\nNUMERO_EMPRESA=12345678000195\r\n");
    f.close();
    EXPECT_EQ(NumeroEmpresaChave(), "12345678000195");
    EXPECT_EQ(ChaveCriptografia(NumeroEmpresaChave()), std::optional<uint16_t>(47207));
}

}  // namespace

namespace {

TEST(Embaralhador, PasswordsInTheWorkstationCodePageComeBackWhole)
{
    // Characters of windows-1252 outside Latin-1 were "?" before.
    const QString senhas[] = {QString::fromUtf8("€uro–“senha”"), QString::fromUtf8("ÇÃO…‰Šœ"),
                              QString::fromUtf8("plain")};
    for (const QString& senha : senhas) {
        SCOPED_TRACE(senha.toStdString());
        const QString guardada = CodificaTexto(senha, 47207 + 64);
        EXPECT_FALSE(guardada.contains('?'));
        EXPECT_EQ(DecodificaTexto(guardada, 47207 + 64), senha);
    }
    // One byte each, as the workstations store them: one byte gives two characters.
    EXPECT_EQ(CodificaTexto(QString::fromUtf8("€"), 47271).size(), 2);
    // Latin-1 letters keep their bytes, so values stored before still read.
    EXPECT_EQ(CodificaTexto(QString::fromUtf8("ÇÃO"), 47271),
              CodificaTexto(QString::fromLatin1("\xC7\xC3O"), 47271));
}

TEST(Embaralhador, OnlyTheFirstNineDigitsMakeTheKeyButAllFourteenAreRequired)
{
    EXPECT_EQ(ChaveCriptografia("12345678900000"), ChaveCriptografia("12345678999999"));
    EXPECT_NE(ChaveCriptografia("12345678900000"), ChaveCriptografia("12345678800000"));
    for (const char* numero : {"", "123456789", "1234567890123", "1234567890123A"}) {
        SCOPED_TRACE(numero);
        EXPECT_FALSE(ChaveCriptografia(numero).has_value());
        EXPECT_TRUE(MensagemChaveCriptografia(numero).contains("NUMERO_EMPRESA"));
    }
    EXPECT_EQ(MensagemChaveCriptografia("12345678000195"), "");
}

}  // namespace

/*
 * Checks a transport filter that hands bytes through unchanged, and the registry that creates it
 * by name. A registration object keeps the filter listed under "Log" for as long as the object
 * lives, and the registry builds an instance on request in that time. The other tests use the
 * filter directly, without the registry, for its two directions and its lack of parameters.
 */
#include "shell/transporte/LogFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(LogFilterTest, RegistradoSobLogDuranteOProgramaERemovidoNoFim)
{
    EXPECT_FALSE(FiltrosTransporte::Registrado(QStringLiteral("Log")));
    EXPECT_EQ(FiltrosTransporte::Cria(QStringLiteral("Log")), nullptr);
    {
        // The inner block bounds the registration: the destructor runs at the closing brace, so
        // the checks after it must find the name gone.
        TRegistroLogFilter registro;
        ASSERT_TRUE(FiltrosTransporte::Registrado(QStringLiteral("Log")));
        EXPECT_TRUE(FiltrosTransporte::Ids().contains(QStringLiteral("Log")));
        const auto filtro = FiltrosTransporte::Cria(QStringLiteral("Log"));
        ASSERT_NE(filtro, nullptr);
        EXPECT_EQ(filtro->Id(), QStringLiteral("Log"));
        // Ids are exact: another spelling finds nothing.
        EXPECT_EQ(FiltrosTransporte::Cria(QStringLiteral("LOG")), nullptr);
    }
    EXPECT_FALSE(FiltrosTransporte::Registrado(QStringLiteral("Log")));
    EXPECT_EQ(FiltrosTransporte::Cria(QStringLiteral("Log")), nullptr);
}

TEST(LogFilterTest, BytesPassamIntactosNosDoisSentidos)
{
    TLogFilter filtro;
    QByteArray binario;
    // Covers each byte value, NUL included, so any text-style handling of the data would show.
    for (int i = 0; i < 256; ++i)
        binario += char(i);
    const QByteArray casos[] = {QByteArray(), QByteArray("SELECT 1 |#|@|*|"), binario, QByteArray(70000, '\0')};
    for (const QByteArray& dados : casos) {
        SCOPED_TRACE(dados.size());
        const QByteArray entrada = filtro.ProcessInput(dados);
        const QByteArray saida = filtro.ProcessOutput(dados);
        EXPECT_EQ(entrada, dados);
        EXPECT_EQ(saida, dados);
        EXPECT_EQ(entrada.isEmpty(), dados.isEmpty());
    }
}

TEST(LogFilterTest, SemParametros)
{
    TLogFilter filtro;
    EXPECT_TRUE(filtro.GetParameters().isEmpty());
    EXPECT_TRUE(filtro.GetUserParameters().isEmpty());
    for (const char* nome : {"CompressMoreThan", "", "qualquer"}) {
        SCOPED_TRACE(nome);
        // Setting succeeds even for an unknown name, but nothing is kept to read back.
        EXPECT_TRUE(filtro.SetParameterValue(QString::fromLatin1(nome), QStringLiteral("10")));
        EXPECT_EQ(filtro.GetParameterValue(QString::fromLatin1(nome)), QString());
    }
}

}  // namespace

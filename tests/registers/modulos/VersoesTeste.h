#pragma once
// Module archives built in the tests, as an archiver on Linux writes them
// (with Unix modes), and version rows registered with them.
#include "core/data/FbCliente.h"
#include "registers/modulos/ArquivoVersao.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

namespace VersoesTeste {

struct TEntrada {
    QString nome;
    QByteArray dados;
    unsigned modo = S_IFREG | 0644;
};

inline QByteArray Arquivo(const QList<TEntrada>& p_Entradas)
{
    QTemporaryDir dir;
    const QString caminho = dir.path() + "/a.zip";
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    EXPECT_NE(z, nullptr);
    if (!z)
        return {};
    QList<QByteArray> dados;
    for (const auto& e : p_Entradas) {
        dados << e.dados;
        zip_source_t* s = zip_source_buffer(z, dados.last().constData(), dados.last().size(), 0);
        const zip_int64_t i = zip_file_add(z, e.nome.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(i, 0) << e.nome.toStdString();
        zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(e.modo) << 16);
    }
    EXPECT_EQ(zip_close(z), 0);
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Registers a version row with its archive and the digest given (the
// archive's own when p_Sha256 is null; an invalid QVariant stores NULL).
inline void RegistraVersao(TConexaoFirebird& p_Conexao, int p_Id, int p_Modulo, const QString& p_Versao,
                           const QByteArray& p_Arquivo, const QVariant& p_Sha256 = QString())
{
    TComandoFirebird cmd(p_Conexao, QStringLiteral("INSERT INTO UC_VERSAO (ID_VERSAO, UC_IDMODULO, VERSAO, ARQUIVO, "
                                                   "ARQUIVO_SHA256) VALUES (?, ?, ?, ?, ?)"));
    const QVariant resumo = p_Sha256.isValid() && p_Sha256.toString().isNull() ? QVariant(ResumoSha256(p_Arquivo))
                                                                                : p_Sha256;
    cmd.DefineParametros({p_Id, p_Modulo, p_Versao, p_Arquivo.isNull() ? QVariant() : QVariant(p_Arquivo), resumo});
    cmd.Executa();
    cmd.Fecha();
}

inline QByteArray Le(const QString& p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace VersoesTeste

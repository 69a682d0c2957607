#pragma once
// A test with a fresh database and a document store in a temporary folder:
// GED_CONFIGURACAO names the share "\\SRV\GED", which the installation maps
// to that folder, and the document-server values are loaded from it.
#include "core/state/CaminhoLocal.h"
#include "core/state/ServidorGED.h"
#include "core/system/ArquivoIni.h"
#include "core/base/Texto.h"
#include "tests/core/state/EstadoComBanco.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Scanning against SANE's own "test" backend: SANE_CONFIG_DIR points at a
// folder whose dll.conf names only "test" (or nothing), and whose test.conf
// gives a small coloured picture and whatever a test adds. SANE takes its
// configuration folder once per process, so the folder is one for the whole
// test program and each test rewrites its files.
inline void ConfiguraSaneTeste(bool p_ComTeste, const QString& p_Extra = QString())
{
    static QTemporaryDir pasta;
    qputenv("SANE_CONFIG_DIR", pasta.path().toLocal8Bit());
    QFile dll(pasta.path() + "/dll.conf");
    ASSERT_TRUE(dll.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dll.write(p_ComTeste ? "test\n" : "");
    dll.close();
    QFile conf(pasta.path() + "/test.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(("number_of_devices 1\ntest-picture \"Color pattern\"\nbr_x 40.0\nbr_y 50.0\n" + p_Extra).toUtf8());
    conf.close();
}

class TTesteComGED : public TEstadoComBanco {
protected:
    void SetUp() override
    {
        TEstadoComBanco::SetUp();
        EsqueceServidorGED();
        ASSERT_TRUE(m_Loja.isValid());
        TArquivoIni(Pasta() + "DUXOR_BANCO.INI").GravaTexto(SECAO_PASTAS_REDE, "\\\\SRV\\GED", m_Loja.path());
        TInfoConexao::GetInstance();
    }
    void TearDown() override
    {
        EsqueceServidorGED();
        TEstadoComBanco::TearDown();
    }
    static void EsqueceServidorGED()
    {
        TServidorGED::ServidorArquivoGED.clear();
        TServidorGED::PastaPadraoGED.clear();
        TServidorGED::DPIGED = 300;
        TServidorGED::UsarInterfaceScanner = "S";
        TServidorGED::HostServidorGED.clear();
        TServidorGED::PortaSocketGED = 0;
        TServidorGED::ExtensaoGED = "*.pdf";
        TServidorGED::PastasGrupos.clear();
    }
    // Writes the configuration row and loads it as the start-up does.
    void Configura(const QString& p_Servidor = "SRV\\GED", const QString& p_Pasta = "\\DOCUMENTOS\\",
                   int p_DPI = 300, const QString& p_Interface = "S")
    {
        Sql("DELETE FROM GED_CONFIGURACAO");
        Sql("INSERT INTO GED_CONFIGURACAO (IDGED_CONFIG, SERVIDOR_ARQUIVO, CAMINHO_PADRAO, DPI, USAR_INTERF_SCAN, "
            "SERVIDOR_GED, PORTA_SOCKET, COR_IMAGEM) VALUES (1, " +
            QuotedStr(p_Servidor) + ", " + QuotedStr(p_Pasta) + ", " + QString::number(p_DPI) + ", " +
            QuotedStr(p_Interface) + ", '127.0.0.1', 588, 'PB')");
        TServidorGED::CarregaDadosServidorGED();
        QDir().mkpath(Loja());
    }
    // The store's folder "DOCUMENTOS/" on this machine.
    QString Loja() const { return m_Loja.path() + "/DOCUMENTOS/"; }
    // A working file with the given bytes.
    QString ArquivoTrabalho(const QString& p_Nome, const QByteArray& p_Bytes) const
    {
        QDir().mkpath(Pasta() + "TEMP/GED");
        const QString caminho = Pasta() + "TEMP/GED/" + p_Nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(p_Bytes);
        return caminho;
    }
    static QByteArray Conteudo(const QString& p_Caminho)
    {
        QFile f(p_Caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_Loja;
};

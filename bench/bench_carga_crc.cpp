// The CRC registry-load file of 2,500 acts (1,000 births, 750 marriages and
// 750 deaths, every field filled) written by the builder, against a bare
// QXmlStreamWriter writing the same elements and texts to a file in the same
// folder: rounds interleaved, the side that goes first alternating. Prints
// both times and their ratio; the goal is the builder's file in under 1 s.
#include "exports/crc/CRC_ZuzAdadi.h"
#include "tests/exports/crc/CamposCRC.h"

#include "bench/Rodadas.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

using namespace LeituraCargaCRC;

const QString NOME = QStringLiteral("CRC_REGISTRO_01_01_2024_A_31_01_2024.xml");

// A value as a record holds it: a few words of the field, the act's number,
// an accent, and the blanks the cuts and trims remove.
template <class T>
void Preenche(TListaRegistrosCRC<T>& p_Lista, const std::vector<TCampoCRC<T>>& p_Campos, int p_Quantidade)
{
    for (int i = 0; i < p_Quantidade; ++i) {
        T* r = p_Lista.New();
        for (const TCampoCRC<T>& c : p_Campos)
            r->*c.membro = QStringLiteral(" %1 DA CONCEIÇÃO %2 ").arg(QLatin1String(c.nome)).arg(i);
    }
}

// The file's elements in order: a start with its name, a leaf's text, an end.
struct TEvento {
    enum { Inicio, Texto, Fim } tipo;
    QString valor;
};

std::vector<TEvento> Eventos(const QString& p_Arquivo)
{
    QFile f(p_Arquivo);
    f.open(QIODevice::ReadOnly);
    QXmlStreamReader r(&f);
    std::vector<TEvento> eventos;
    QString texto;
    bool folha = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            eventos.push_back({TEvento::Inicio, r.name().toString()});
            texto.clear();
            folha = true;
        } else if (r.isCharacters()) {
            texto += r.text();
        } else if (r.isEndElement()) {
            if (folha)
                eventos.push_back({TEvento::Texto, texto});
            eventos.push_back({TEvento::Fim, {}});
            folha = false;
        }
    }
    return eventos;
}

void EscreveBruto(const QString& p_Arquivo, const std::vector<TEvento>& p_Eventos)
{
    QFile f(p_Arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    for (const TEvento& e : p_Eventos) {
        switch (e.tipo) {
        case TEvento::Inicio: xml.writeStartElement(e.valor); break;
        case TEvento::Texto: xml.writeCharacters(e.valor); break;
        case TEvento::Fim: xml.writeEndElement(); break;
        }
    }
    xml.writeEndDocument();
}

TComparacao g_Comparacao;

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    TCRC_ZUZADADI crc;
    crc.PASTA = dir.path() + QLatin1Char('/');
    Preenche(crc.CRC_RC_NASCIMENTO, CAMPOS_NASCIMENTO, 1000);
    Preenche(crc.CRC_RC_CASAMENTO, CAMPOS_CASAMENTO, 750);
    Preenche(crc.CRC_RC_OBITO, CAMPOS_OBITO, 750);
    crc.GeraArquivoCRC_RegistroCivil_XML(NOME, QStringLiteral("123456"));
    const QString arquivo = crc.FARQUIVO;
    const QString bruto = dir.path() + QStringLiteral("/BRUTO.xml");
    const std::vector<TEvento> eventos = Eventos(arquivo);
    EscreveBruto(bruto, eventos);
    if (QFileInfo(arquivo).size() != QFileInfo(bruto).size())
        std::printf("AVISO: o arquivo do gerador tem %lld bytes, o da base %lld\n", QFileInfo(arquivo).size(),
                    QFileInfo(bruto).size());

    g_Comparacao.prepara = [](int) {};
    g_Comparacao.camada = [&] { crc.GeraArquivoCRC_RegistroCivil_XML(NOME, QStringLiteral("123456")); };
    g_Comparacao.bruto = [&] { EscreveBruto(bruto, eventos); };

    RodaComparacaoNaBiblioteca(argc, argv, "CargaContraBruto", g_Comparacao, 20);
    const double rodadas = double(g_Comparacao.razoes.size());
    const double gerador = rodadas > 0 ? g_Comparacao.tempoCamada / rodadas : 0;
    std::printf("base: os mesmos elementos e textos escritos por um QXmlStreamWriter sem regras, num arquivo da mesma pasta"
                " (%lld bytes, %d atos)\n",
                QFileInfo(arquivo).size(), crc.INDICEREGISTRO);
    std::printf("gerador: %.1f ms por arquivo (meta < 1000 ms: %s); base: %.1f ms\n", gerador * 1000.0,
                gerador < 1.0 ? "atingida" : "NÃO atingida", rodadas > 0 ? g_Comparacao.tempoBruto / rodadas * 1000.0 : 0);
    std::printf("gerador / base = %.3f (mediana de %zu rodadas alternadas; soma das rodadas: %.3f)\n",
                g_Comparacao.Mediana(), g_Comparacao.razoes.size(), g_Comparacao.Razao());
    return 0;
}

#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// INI file as the office's workstations keep it: Latin-1 text, sections in
// square brackets, key=value lines. Section and key names are compared without
// case; every other line (comments, blank lines, unknown keys) is kept as it
// stands when the file is written again. Writes go to disk at once.
class TArquivoIni {
public:
    explicit TArquivoIni(const QString& p_Caminho);

    const QString& Caminho() const { return m_Caminho; }
    bool Existe() const;

    QString LeTexto(const QString& p_Secao, const QString& p_Chave, const QString& p_Padrao = QString()) const;
    int LeInteiro(const QString& p_Secao, const QString& p_Chave, int p_Padrao) const;
    bool ExisteChave(const QString& p_Secao, const QString& p_Chave) const;
    bool ExisteSecao(const QString& p_Secao) const;
    QStringList Secoes() const;
    QStringList Chaves(const QString& p_Secao) const;

    // Answer false when the file could not be written.
    bool GravaTexto(const QString& p_Secao, const QString& p_Chave, const QString& p_Valor);
    bool GravaInteiro(const QString& p_Secao, const QString& p_Chave, int p_Valor);
    bool ApagaChave(const QString& p_Secao, const QString& p_Chave);
    bool ApagaSecao(const QString& p_Secao);

    // Reads the file again from disk (the constructor reads it once).
    void Recarrega();

private:
    struct Linha {
        QString texto;   // the line as read (or as rebuilt after a write)
        QString secao;   // section this line belongs to (the header's own name for a header)
        QString chave;   // key of a key=value line, empty otherwise
        bool cabecalho = false;
    };
    int IndiceChave(const QString& p_Secao, const QString& p_Chave) const;
    int IndiceCabecalho(const QString& p_Secao) const;
    bool Salva() const;

    QString m_Caminho;
    std::vector<Linha> m_Linhas;
};

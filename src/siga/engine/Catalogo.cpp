/*
 * Answers questions about the file catalogue from the table that Catalogo() returns: lookup by
 * name, the selection list, descriptions, counts per group, and a generator for files with no data
 * source.
 */
#include "siga/engine/Catalogo.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"
#include <QHash>
#include <algorithm>

namespace {

// Built once, on the first lookup, and maps each catalogue name to its position; a name that
// appears twice in the table keeps the last position.
const QHash<QString, int>& indicePorNome() {
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& c = Catalogo();
        for (int i = 0; i < c.size(); ++i) h.insert(c[i].catalogo, i);
        return h;
    }();
    return indice;
}

}  // namespace

const EntradaCatalogo* EntradaPorNome(const QString& nome) {
    // O nome gravado em maiúsculas é o nome de catálogo.
    const auto it = indicePorNome().constFind(Maiusculas(nome));
    if (it == indicePorNome().constEnd()) return nullptr;
    return &Catalogo()[*it];
}

QStringList ListaSelecao() {
    QStringList nomes;
    for (const EntradaCatalogo& e : Catalogo())
        if (e.naSelecao) nomes << e.catalogo;
    std::sort(nomes.begin(), nomes.end());
    // Na lista entregue MOVBANCARIA.TXT vem logo após MOVRESTOPAGAR.TXT.
    const QString movBancaria = QStringLiteral("MOVBANCARIA.TXT");
    const QString movResto = QStringLiteral("MOVRESTOPAGAR.TXT");
    // When MOVRESTOPAGAR.TXT is not in the list, MOVBANCARIA.TXT goes at the end.
    if (nomes.removeOne(movBancaria)) {
        const qsizetype i = nomes.indexOf(movResto);
        nomes.insert(i >= 0 ? i + 1 : nomes.size(), movBancaria);
    }
    return nomes;
}

QString DescricaoArquivo(const QString& nome) {
    const EntradaCatalogo* e = EntradaPorNome(nome);
    return e ? e->descricao : QString();
}

QStringList Grupos() {
    return {QStringLiteral("BAS"), QStringLiteral("PRO"), QStringLiteral("ORC"), QStringLiteral("MEN")};
}

int QuantidadeGrupo(const QString& grupo) {
    // Only the argument is trimmed and upper-cased; the groups of the entries are compared exactly
    // as stored.
    const QString g = grupo.trimmed().toUpper();
    return int(std::count_if(Catalogo().begin(), Catalogo().end(),
                             [&](const EntradaCatalogo& e) { return e.grupo == g; }));
}

void GeraSemInformacao(Geracao& g) {
    // Opens the file, marks it as having no information and closes it, in that order; when
    // IniciaArquivo returns false nothing else is called.
    if (!g.IniciaArquivo()) return;
    g.ArquivoVazio();
    g.FinalizaArquivo();
}

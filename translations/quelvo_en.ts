<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Ajuda</name>
    <message>
        <source>Ajuda do Quelvo de Árvores</source>
        <translation>Quelvo Trees Help</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Ajuda&lt;/h1&gt;&lt;p&gt;O documento de ajuda não foi encontrado.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Help&lt;/h1&gt;&lt;p&gt;The help document was not found.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Arvore</name>
    <message>
        <source>%1 chave não foi inserida: a árvore chegou ao limite de %2 nós.</source>
        <translation>%1 key was not inserted: the tree reached its limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%1 chaves não foram inseridas: a árvore chegou ao limite de %2 nós.</source>
        <translation>%1 keys were not inserted: the tree reached its limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%1 chave não foi inserida: as janelas juntas chegaram ao limite de %2 nós.</source>
        <translation>%1 key was not inserted: the windows together reached their limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%1 chaves não foram inseridas: as janelas juntas chegaram ao limite de %2 nós.</source>
        <translation>%1 keys were not inserted: the windows together reached their limit of %2 nodes.</translation>
    </message>
    <message>
        <source>%d esta Contido</source>
        <translation>%d is in the tree</translation>
    </message>
    <message>
        <source>Não Esta Contido</source>
        <translation>is not in the tree</translation>
    </message>
    <message>
        <source>Nenhuma chave de %2 a %3</source>
        <translation>No key from %2 to %3</translation>
    </message>
    <message>
        <source>1 chave de %2 a %3:</source>
        <translation>1 key from %2 to %3:</translation>
    </message>
    <message>
        <source>%1 chaves de %2 a %3:</source>
        <translation>%1 keys from %2 to %3:</translation>
    </message>
    <message>
        <source>Nenhuma chave para buscar</source>
        <translation>No key to search for</translation>
    </message>
    <message>
        <source>%c esta Contido (%d)</source>
        <translation>%c is in the tree (%d)</translation>
    </message>
    <message>
        <source>Largura da Arvore em Relaçao á Janela</source>
        <translation>Tree Width Relative to the Window</translation>
    </message>
    <message>
        <source>Número a ser multiplicado pela Largura da Janela :</source>
        <translation>Number to multiply the window width by:</translation>
    </message>
    <message>
        <source>Largura da Árvore</source>
        <translation>Tree Width</translation>
    </message>
    <message>
        <source>O fator de largura deve ser um número maior que 0, como 1, 2 ou 1,5.</source>
        <translation>The width factor must be a number greater than 0, such as 1, 2 or 1.5.</translation>
    </message>
    <message>
        <source>espaço</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Última folha: %1 (%2)</source>
        <translation>Last leaf: %1 (%2)</translation>
    </message>
    <message>
        <source>Primeira folha: %1 (%2)</source>
        <translation>First leaf: %1 (%2)</translation>
    </message>
    <message>
        <source>Última posição do heap</source>
        <translation>Last position of the heap</translation>
    </message>
    <message>
        <source>Maior chave</source>
        <translation>Largest key</translation>
    </message>
    <message>
        <source>Menor chave</source>
        <translation>Smallest key</translation>
    </message>
    <message>
        <source>A árvore está vazia</source>
        <translation>The tree is empty</translation>
    </message>
    <message>
        <source>Qual o Grau Mínimo ?</source>
        <translation>What Minimum Degree?</translation>
    </message>
    <message>
        <source>Entre com um valor de 2 a 20</source>
        <translation>Enter a value from 2 to 20</translation>
    </message>
    <message>
        <source>Grau Mínimo</source>
        <translation>Minimum Degree</translation>
    </message>
    <message>
        <source>O grau mínimo deve estar entre 2 e 20.</source>
        <translation>The minimum degree must be between 2 and 20.</translation>
    </message>
    <message>
        <source>Uma B-Tree não tem rotações</source>
        <translation>A B-tree has no rotations</translation>
    </message>
    <message>
        <source>Uma Árvore B+ não tem rotações</source>
        <translation>A B+ tree has no rotations</translation>
    </message>
    <message>
        <source>Nenhum nó marcado: clique num nó para girar a árvore em torno dele</source>
        <translation>No node marked: click a node to rotate the tree about it</translation>
    </message>
</context>
<context>
    <name>Desfazer</name>
    <message>
        <source>Inserção de %1</source>
        <translation>Insertion of %1</translation>
    </message>
    <message>
        <source>Deleção do nó marcado</source>
        <translation>Deletion of the marked node</translation>
    </message>
    <message>
        <source>Deleção de %1</source>
        <translation>Deletion of %1</translation>
    </message>
    <message>
        <source>Rotação à esquerda em %1</source>
        <translation>Left rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à esquerda</source>
        <translation>Left rotation</translation>
    </message>
    <message>
        <source>Rotação à direita em %1</source>
        <translation>Right rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à direita</source>
        <translation>Right rotation</translation>
    </message>
    <message>
        <source>Busca de %1</source>
        <translation>Search for %1</translation>
    </message>
    <message>
        <source>Troca de Tipo</source>
        <translation>Change of Kind</translation>
    </message>
    <message>
        <source>Largura da Árvore</source>
        <translation>Tree Width</translation>
    </message>
</context>
<context>
    <name>Dialogo</name>
    <message>
        <source>Salvar Como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Abrir Arquivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Arquivos de texto (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não existe.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Ferramentas</name>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Gerar Chaves</source>
        <translation>Generate Keys</translation>
    </message>
    <message>
        <source>Mostrar Passos</source>
        <translation>Show Steps</translation>
    </message>
    <message>
        <source>Exportar Figura</source>
        <translation>Export Figure</translation>
    </message>
    <message>
        <source>Em Todas as Janelas</source>
        <translation>In All Windows</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>O campo de entrada está cheio: ele aceita até %1 caracteres</source>
        <translation>The entry field is full: it takes up to %1 characters</translation>
    </message>
    <message>
        <source>Colado só o que cabe no campo (%1 caracteres): %2 pedaço ficou de fora</source>
        <translation>Pasted only what fits in the field (%1 characters): %2 piece was left out</translation>
    </message>
    <message>
        <source>Colado só o que cabe no campo (%1 caracteres): %2 pedaços ficaram de fora</source>
        <translation>Pasted only what fits in the field (%1 characters): %2 pieces were left out</translation>
    </message>
    <message>
        <source>Digitação</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Só os primeiros %1 bytes de &quot;%2&quot; foram lidos: o campo não guarda mais.</source>
        <translation>Only the first %1 bytes of &quot;%2&quot; were read: the field holds no more.</translation>
    </message>
    <message>
        <source>O arquivo tem mais texto do que o campo; substituir?</source>
        <translation>The file holds more text than the field; replace it?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> O arquivo anterior não foi alterado.</source>
        <translation> The previous file was not changed.</translation>
    </message>
    <message>
        <source>%1 não está contido em nenhuma das %3 janela</source>
        <translation>%1 is not in the %3 window</translation>
    </message>
    <message>
        <source>%1 não está contido em nenhuma das %3 janelas</source>
        <translation>%1 is not in any of the %3 windows</translation>
    </message>
    <message>
        <source>%1 está contido em %2 de %3 janela</source>
        <translation>%1 is in %2 of %3 window</translation>
    </message>
    <message>
        <source>%1 está contido em %2 de %3 janelas</source>
        <translation>%1 is in %2 of %3 windows</translation>
    </message>
</context>
<context>
    <name>Janela</name>
    <message>
        <source>Entrada de Dados</source>
        <translation>Data Entry</translation>
    </message>
    <message>
        <source>Sobre o Quelvo</source>
        <translation>About Quelvo</translation>
    </message>
    <message>
        <source>Quelvo de Árvores</source>
        <translation>Quelvo Trees</translation>
    </message>
</context>
<context>
    <name>Legendas</name>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Caso %1 — %2</source>
        <translation>Case %1 — %2</translation>
    </message>
    <message>
        <source>nulo</source>
        <translation>nil</translation>
    </message>
    <message>
        <source>espaço</source>
        <translation>space</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 vez</source>
        <translation>%1 time</translation>
    </message>
    <message>
        <source>%1 vezes</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>nenhuma cor muda</source>
        <translation>no color changes</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>amarelo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>recolore %1 de %2</source>
        <translation>recolors %1 %2</translation>
    </message>
    <message>
        <source>recolore %1 de %2, %3 de %4</source>
        <translation>recolors %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>o tio não existe (conta como amarelo)</source>
        <translation>the uncle does not exist (it counts as yellow)</translation>
    </message>
    <message>
        <source>o tio %1 é amarelo</source>
        <translation>the uncle %1 is yellow</translation>
    </message>
    <message>
        <source>Desce ao único filho de %1</source>
        <translation>Goes down to the only child of %1</translation>
    </message>
    <message>
        <source>%1 &lt; %2: desce à esquerda de %2</source>
        <translation>%1 &lt; %2: goes down to the left of %2</translation>
    </message>
    <message>
        <source>%1 ≤ %2: desce à esquerda de %2</source>
        <translation>%1 ≤ %2: goes down to the left of %2</translation>
    </message>
    <message>
        <source>%1 ≥ %2: desce à direita de %2</source>
        <translation>%1 ≥ %2: goes down to the right of %2</translation>
    </message>
    <message>
        <source>%1 &gt; %2: desce à direita de %2</source>
        <translation>%1 &gt; %2: goes down to the right of %2</translation>
    </message>
    <message>
        <source>%2 ≤ %1 &lt; %3: desce entre %2 e %3</source>
        <translation>%2 ≤ %1 &lt; %3: goes down between %2 and %3</translation>
    </message>
    <message>
        <source>%2 &lt; %1 ≤ %3: desce entre %2 e %3</source>
        <translation>%2 &lt; %1 ≤ %3: goes down between %2 and %3</translation>
    </message>
    <message>
        <source>%1 não é %2: segue</source>
        <translation>%1 is not %2: goes on</translation>
    </message>
    <message>
        <source>%1 não é folha: segue</source>
        <translation>%1 is not a leaf: goes on</translation>
    </message>
    <message>
        <source>%1 ≠ %2: segue para o próximo nó</source>
        <translation>%1 ≠ %2: goes on to the next node</translation>
    </message>
    <message>
        <source>%1 %2 %3: desce à esquerda</source>
        <translation>%1 %2 %3: goes down to the left</translation>
    </message>
    <message>
        <source>%1 %2 %3: desce à direita</source>
        <translation>%1 %2 %3: goes down to the right</translation>
    </message>
    <message>
        <source>%1 %2 %3: à esquerda não há nó</source>
        <translation>%1 %2 %3: there is no node on the left</translation>
    </message>
    <message>
        <source>%1 %2 %3: à direita não há nó</source>
        <translation>%1 %2 %3: there is no node on the right</translation>
    </message>
    <message>
        <source>%1 é a raiz</source>
        <translation>%1 is the root</translation>
    </message>
    <message>
        <source>Liga %1 à esquerda de %2, a primeira vaga</source>
        <translation>Links %1 as the left child of %2, the first free place</translation>
    </message>
    <message>
        <source>Liga %1 à esquerda de %2</source>
        <translation>Links %1 as the left child of %2</translation>
    </message>
    <message>
        <source>Liga %1 à direita de %2, a primeira vaga</source>
        <translation>Links %1 as the right child of %2, the first free place</translation>
    </message>
    <message>
        <source>Liga %1 à direita de %2</source>
        <translation>Links %1 as the right child of %2</translation>
    </message>
    <message>
        <source>O pai %1 é a raiz e é verde, com um filho verde: a raiz fica amarela</source>
        <translation>The parent %1 is the root and green, with a green child: the root turns yellow</translation>
    </message>
    <message>
        <source>Caso 1 — o tio %1 é verde: %2</source>
        <translation>Case 1 — the uncle %1 is green: %2</translation>
    </message>
    <message>
        <source>Caso 3 — %1 e %2 é filho de fora: %3</source>
        <translation>Case 3 — %1 and %2 is an outer child: %3</translation>
    </message>
    <message>
        <source>Caso 1 — o irmão %1 é verde: %2</source>
        <translation>Case 1 — the sibling %1 is green: %2</translation>
    </message>
    <message>
        <source>Caso 2 — o irmão %1 e os filhos dele são amarelos: %2</source>
        <translation>Case 2 — the sibling %1 and its children are yellow: %2</translation>
    </message>
    <message>
        <source>Caso 3 — o irmão %1 é amarelo, o sobrinho de dentro %2 é verde e o de fora é amarelo: %3</source>
        <translation>Case 3 — the sibling %1 is yellow, the near nephew %2 is green and the far one is yellow: %3</translation>
    </message>
    <message>
        <source>Caso 4 — o irmão %1 é amarelo e o sobrinho de fora %2 é verde: o irmão toma a cor do pai, o pai e o sobrinho de fora ficam amarelos (%3)</source>
        <translation>Case 4 — the sibling %1 is yellow and the far nephew %2 is green: the sibling takes the parent&apos;s color, the parent and the far nephew turn yellow (%3)</translation>
    </message>
    <message>
        <source>Fim: a raiz %1 fica amarela</source>
        <translation>End: the root %1 turns yellow</translation>
    </message>
    <message>
        <source>%1 era verde: recebe o amarelo que faltava e fica amarelo</source>
        <translation>%1 was green: it takes the missing yellow and turns yellow</translation>
    </message>
    <message>
        <source>rotação à esquerda em %1</source>
        <translation>left rotation at %1</translation>
    </message>
    <message>
        <source>rotação à direita em %1</source>
        <translation>right rotation at %1</translation>
    </message>
    <message>
        <source>Caso 2 — %1 e %2 é filho de dentro: %3</source>
        <translation>Case 2 — %1 and %2 is an inner child: %3</translation>
    </message>
    <message>
        <source>Caso 3 — %1: %2 sobe</source>
        <translation>Case 3 — %1: %2 moves up</translation>
    </message>
    <message>
        <source>esquerda-esquerda</source>
        <translation>left-left</translation>
    </message>
    <message>
        <source>esquerda-direita</source>
        <translation>left-right</translation>
    </message>
    <message>
        <source>direita-esquerda</source>
        <translation>right-left</translation>
    </message>
    <message>
        <source>direita-direita</source>
        <translation>right-right</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação à esquerda em %2</source>
        <translation>unbalanced %1: left rotation at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação à direita em %2</source>
        <translation>unbalanced %1: right rotation at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, primeiro à esquerda em %2</source>
        <translation>unbalanced %1: double rotation, first left at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, primeiro à direita em %2</source>
        <translation>unbalanced %1: double rotation, first right at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, depois à esquerda em %2</source>
        <translation>unbalanced %1: double rotation, then left at %2</translation>
    </message>
    <message>
        <source>desbalanceado à %1: rotação dupla, depois à direita em %2</source>
        <translation>unbalanced %1: double rotation, then right at %2</translation>
    </message>
    <message>
        <source>Prioridade %1 de %2 &gt; %3 de %4: %5</source>
        <translation>Priority %1 of %2 &gt; %3 of %4: %5</translation>
    </message>
    <message>
        <source>%1 desce: %2 tem a prioridade maior, %3: %4</source>
        <translation>%1 moves down: %2 has the higher priority, %3: %4</translation>
    </message>
    <message>
        <source>%1 desce: %2 é o seu único filho: %3</source>
        <translation>%1 moves down: %2 is its only child: %3</translation>
    </message>
    <message>
        <source>Caso 4 — %1: o amarelo que faltava está reposto</source>
        <translation>Case 4 — %1: the missing yellow is restored</translation>
    </message>
    <message>
        <source>Caso 3 — %1: o sobrinho de fora fica verde</source>
        <translation>Case 3 — %1: the far nephew turns green</translation>
    </message>
    <message>
        <source>Caso 1 — %1: o novo irmão é amarelo</source>
        <translation>Case 1 — %1: the new sibling is yellow</translation>
    </message>
    <message>
        <source>Rotação à esquerda em %1</source>
        <translation>Left rotation at %1</translation>
    </message>
    <message>
        <source>Rotação à direita em %1</source>
        <translation>Right rotation at %1</translation>
    </message>
    <message>
        <source>O último, %1, toma o lugar de %2</source>
        <translation>The last one, %1, takes the place of %2</translation>
    </message>
    <message>
        <source>%1 &lt; %2: sobe, troca com o pai</source>
        <translation>%1 &lt; %2: moves up, swaps with its parent</translation>
    </message>
    <message>
        <source>%1 &gt; %2: desce, troca com o filho %2, o único</source>
        <translation>%1 &gt; %2: moves down, swaps with the child %2, its only one</translation>
    </message>
    <message>
        <source>%1 &gt; %2: desce, troca com o filho menor %2, não com %3</source>
        <translation>%1 &gt; %2: moves down, swaps with the smaller child %2, not with %3</translation>
    </message>
    <message>
        <source>O ajuste chegou à raiz, %1</source>
        <translation>The update reached the root, %1</translation>
    </message>
    <message>
        <source>Em %1 a altura não mudou: o ajuste para aqui</source>
        <translation>At %1 the height did not change: the update stops here</translation>
    </message>
    <message>
        <source>Em %1 depois da rotação a subárvore tem a altura de antes: o ajuste para aqui</source>
        <translation>At %1 after the rotation the subtree has its former height: the update stops here</translation>
    </message>
    <message>
        <source>%1 chegou à raiz: para</source>
        <translation>%1 reached the root: stops</translation>
    </message>
    <message>
        <source>%1 ≤ %2: o pai não é maior, para</source>
        <translation>%1 ≤ %2: the parent is not larger, stops</translation>
    </message>
    <message>
        <source>%1 não tem filhos: para</source>
        <translation>%1 has no children: stops</translation>
    </message>
    <message>
        <source>%1 ≤ %2, o filho menor: para</source>
        <translation>%1 ≤ %2, the smaller child: stops</translation>
    </message>
    <message>
        <source>O separador %1 passa a %2, a primeira chave à sua direita</source>
        <translation>The separator %1 becomes %2, the first key to its right</translation>
    </message>
    <message>
        <source>Caso 2a — o filho esquerdo %3 tem chaves sobrando: %1 dá lugar ao antecessor, %2</source>
        <translation>Case 2a — the left child %3 has keys to spare: %1 gives way to its predecessor, %2</translation>
    </message>
    <message>
        <source>Caso 2b — o filho direito %3 tem chaves sobrando: %1 dá lugar ao sucessor, %2</source>
        <translation>Case 2b — the right child %3 has keys to spare: %1 gives way to its successor, %2</translation>
    </message>
    <message>
        <source>%1 tem dois filhos: recebe a chave do sucessor, %2</source>
        <translation>%1 has two children: it takes the key of its successor, %2</translation>
    </message>
    <message>
        <source>Retira a folha %1</source>
        <translation>Removes the leaf %1</translation>
    </message>
    <message>
        <source>Retira a raiz %1</source>
        <translation>Removes the root %1</translation>
    </message>
    <message>
        <source>Retira a raiz %1; sem subárvore esquerda, a direita, %2, fica sendo a árvore</source>
        <translation>Removes the root %1; with no left subtree, the right one, %2, becomes the tree</translation>
    </message>
    <message>
        <source>Retira a raiz %1; o maior da esquerda, %2, é a nova raiz</source>
        <translation>Removes the root %1; the largest on the left, %2, is the new root</translation>
    </message>
    <message>
        <source>Retira a raiz %1; o maior da esquerda, %2, é a nova raiz e recebe à direita %3</source>
        <translation>Removes the root %1; the largest on the left, %2, is the new root and takes %3 on its right</translation>
    </message>
    <message>
        <source>Retira o último nó, com %1; %2 sobe para o seu lugar</source>
        <translation>Removes the last node, holding %1; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Retira o último nó, com %1</source>
        <translation>Removes the last node, holding %1</translation>
    </message>
    <message>
        <source>Caso 1 — %1 é folha: retira o nó</source>
        <translation>Case 1 — %1 is a leaf: removes the node</translation>
    </message>
    <message>
        <source>Caso 2 — %1 tem um filho: retira o nó; %2 sobe para o seu lugar</source>
        <translation>Case 2 — %1 has one child: removes the node; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Caso 3 — retira o nó do sucessor, %1; %2 sobe para o seu lugar</source>
        <translation>Case 3 — removes the successor&apos;s node, %1; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Caso 3 — retira o nó do sucessor, %1</source>
        <translation>Case 3 — removes the successor&apos;s node, %1</translation>
    </message>
    <message>
        <source>Retira o nó %1; %2 sobe para o seu lugar</source>
        <translation>Removes the node %1; %2 moves up into its place</translation>
    </message>
    <message>
        <source>Retira o nó %1; um nó nulo provisório fica no seu lugar</source>
        <translation>Removes the node %1; a temporary nil node takes its place</translation>
    </message>
    <message>
        <source>Retira o nó %1</source>
        <translation>Removes the node %1</translation>
    </message>
    <message>
        <source>%1 está na árvore: %2</source>
        <translation>%1 is in the tree: %2</translation>
    </message>
    <message>
        <source>%1 está na árvore: %2, código %3</source>
        <translation>%1 is in the tree: %2, code %3</translation>
    </message>
    <message>
        <source>%1 chave de %2 a %3</source>
        <translation>%1 key from %2 to %3</translation>
    </message>
    <message>
        <source>%1 chaves de %2 a %3</source>
        <translation>%1 keys from %2 to %3</translation>
    </message>
    <message>
        <source>%1 está na folha %2</source>
        <translation>%1 is in the leaf %2</translation>
    </message>
    <message>
        <source>%1 está no nó %2</source>
        <translation>%1 is in the node %2</translation>
    </message>
    <message>
        <source>%1 está na árvore</source>
        <translation>%1 is in the tree</translation>
    </message>
    <message>
        <source>Nenhum caractere para buscar</source>
        <translation>No character to search for</translation>
    </message>
    <message>
        <source>%1 não está na árvore</source>
        <translation>%1 is not in the tree</translation>
    </message>
    <message>
        <source>Nenhuma chave de %1 a %2</source>
        <translation>No key from %1 to %2</translation>
    </message>
    <message>
        <source>%1 não está na árvore; os empréstimos e as junções feitos na descida ficam</source>
        <translation>%1 is not in the tree; the borrows and merges made on the way down stay</translation>
    </message>
    <message>
        <source>%1 não está na árvore; as junções feitas na descida ficam</source>
        <translation>%1 is not in the tree; the merges made on the way down stay</translation>
    </message>
    <message>
        <source>%1 não está na árvore; os empréstimos feitos na descida ficam</source>
        <translation>%1 is not in the tree; the borrows made on the way down stay</translation>
    </message>
    <message>
        <source>Folha cheia %1: divide, %2 é copiada para cima</source>
        <translation>Full leaf %1: split, %2 is copied up</translation>
    </message>
    <message>
        <source>Nó cheio %1: divide, %2 sobe</source>
        <translation>Full node %1: split, %2 moves up</translation>
    </message>
    <message>
        <source>Nenhum irmão tem chaves sobrando: junta, fica %1</source>
        <translation>No sibling has keys to spare: merge, giving %1</translation>
    </message>
    <message>
        <source>Caso 2c — os filhos ao lado de %1 têm só t − 1 chaves: %1 desce e os junta, fica %2</source>
        <translation>Case 2c — the children beside %1 have only t − 1 keys: %1 moves down and merges them, giving %2</translation>
    </message>
    <message>
        <source>Caso 3b — nenhum irmão tem chave sobrando: %1 desce do pai e junta os dois, fica %2</source>
        <translation>Case 3b — no sibling has a key to spare: %1 moves down from the parent and merges the two, giving %2</translation>
    </message>
    <message>
        <source>Nenhum caractere: a árvore fica vazia</source>
        <translation>No character: the tree stays empty</translation>
    </message>
    <message>
        <source>Resta uma árvore só: a raiz é %1</source>
        <translation>One tree is left: the root is %1</translation>
    </message>
    <message>
        <source>A árvore cresce: %1 é a nova raiz</source>
        <translation>The tree grows: %1 is the new root</translation>
    </message>
    <message>
        <source>A raiz ficou sem chaves: %1 é a nova raiz</source>
        <translation>The root has no keys left: %1 is the new root</translation>
    </message>
    <message>
        <source>Une %1 e %2 em %3: são as duas menores contagens; %4 também conta %5, e no empate vale a ordem em que o heap as entrega</source>
        <translation>Joins %1 and %2 into %3: they are the two smallest counts; %4 also counts %5, and a tie goes by the order the heap hands them out</translation>
    </message>
    <message>
        <source>Une %1 e %2 em %3: são as duas menores contagens; com contagens iguais, fica à esquerda (bit 0) a que o heap entrega primeiro</source>
        <translation>Joins %1 and %2 into %3: they are the two smallest counts; with equal counts, the one the heap hands out first goes on the left (bit 0)</translation>
    </message>
    <message>
        <source>Une %1 e %2 em %3: são as duas menores contagens</source>
        <translation>Joins %1 and %2 into %3: they are the two smallest counts</translation>
    </message>
    <message>
        <source>Um caractere só: %1, com o código vazio (a raiz é a própria folha)</source>
        <translation>A single character: %1, with the empty code (the root is the leaf itself)</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Os códigos, lidos da raiz (0 à esquerda, 1 à direita): %1</source>
        <translation>The codes, read from the root (0 to the left, 1 to the right): %1</translation>
    </message>
    <message>
        <source>%1: altura %2, fator de balanço %3, desbalanceado</source>
        <translation>%1: height %2, balance factor %3, unbalanced</translation>
    </message>
    <message>
        <source>%1: altura %2, fator de balanço %3</source>
        <translation>%1: height %2, balance factor %3</translation>
    </message>
    <message>
        <source>à esquerda</source>
        <translation>left</translation>
    </message>
    <message>
        <source>à direita</source>
        <translation>right</translation>
    </message>
    <message>
        <source>zig: %1 é filho %2 de %3: rotação %4 em %3</source>
        <translation>zig: %1 is the %2 child of %3: %4 rotation at %3</translation>
    </message>
    <message>
        <source>zig-zig: %1 e o pai %2 são filhos %3: rotação %4 em %5, depois em %2</source>
        <translation>zig-zig: %1 and its parent %2 are both %3 children: %4 rotation at %5, then at %2</translation>
    </message>
    <message>
        <source>zig-zag: %1 é filho %2 de %3, que é filho %4 de %5: rotação %6 em %3, depois %7 em %5</source>
        <translation>zig-zag: %1 is the %2 child of %3, which is the %4 child of %5: %6 rotation at %3, then %7 at %5</translation>
    </message>
    <message>
        <source>Caso 1 — continua no avô %1, que ficou verde</source>
        <translation>Case 1 — goes on at the grandparent %1, now green</translation>
    </message>
    <message>
        <source>Caso 2 — a falta sobe para o pai %1: continua nele</source>
        <translation>Case 2 — the missing yellow moves up to the parent %1: goes on there</translation>
    </message>
    <message>
        <source>O nó retirado, %1, era verde: nada a consertar</source>
        <translation>The removed node, %1, was green: nothing to fix</translation>
    </message>
    <message>
        <source>O pai %1 é amarelo: nada a consertar</source>
        <translation>The parent %1 is yellow: nothing to fix</translation>
    </message>
    <message>
        <source>%1 é a raiz: nada a consertar</source>
        <translation>%1 is the root: nothing to fix</translation>
    </message>
    <message>
        <source>O sucessor de %1: um passo à direita, %2, que não tem filho à esquerda: é o sucessor</source>
        <translation>The successor of %1: one step to the right, %2, which has no left child: it is the successor</translation>
    </message>
    <message>
        <source>O sucessor de %1: um passo à direita, até %2; depois à esquerda até o fim</source>
        <translation>The successor of %1: one step to the right, to %2; then left to the end</translation>
    </message>
    <message>
        <source>Desce à esquerda até %1, que não tem filho à esquerda: é o sucessor</source>
        <translation>Goes down left to %1, which has no left child: it is the successor</translation>
    </message>
    <message>
        <source>Desce à esquerda até %1</source>
        <translation>Goes down left to %1</translation>
    </message>
    <message>
        <source>O filho %1 tem só t − 1 = %2 chave: antes de descer, precisa de mais uma</source>
        <translation>The child %1 has only t − 1 = %2 key: before going down, it needs one more</translation>
    </message>
    <message>
        <source>O filho %1 tem só t − 1 = %2 chaves: antes de descer, precisa de mais uma</source>
        <translation>The child %1 has only t − 1 = %2 keys: before going down, it needs one more</translation>
    </message>
    <message>
        <source>Irmão esquerdo tem chaves sobrando: empresta, o separador passa a %1</source>
        <translation>The left sibling has keys to spare: borrow, the separator becomes %1</translation>
    </message>
    <message>
        <source>Irmão direito tem chaves sobrando: empresta, o separador passa a %1</source>
        <translation>The right sibling has keys to spare: borrow, the separator becomes %1</translation>
    </message>
    <message>
        <source>Caso 3a — o irmão esquerdo tem chave sobrando: %1 desce do pai para o filho e %2 sobe do irmão para o pai; fica %3</source>
        <translation>Case 3a — the left sibling has a key to spare: %1 moves down from the parent to the child and %2 moves up from the sibling to the parent, giving %3</translation>
    </message>
    <message>
        <source>Caso 3a — o irmão direito tem chave sobrando: %1 desce do pai para o filho e %2 sobe do irmão para o pai; fica %3</source>
        <translation>Case 3a — the right sibling has a key to spare: %1 moves down from the parent to the child and %2 moves up from the sibling to the parent, giving %3</translation>
    </message>
    <message>
        <source>O nó retirado, %1, era amarelo: falta um amarelo em nulo, abaixo de %2</source>
        <translation>The removed node, %1, was yellow: a yellow is missing at nil, below %2</translation>
    </message>
    <message>
        <source>O nó retirado, %1, era amarelo: falta um amarelo em %2</source>
        <translation>The removed node, %1, was yellow: a yellow is missing at %2</translation>
    </message>
    <message>
        <source>Desce pelo primeiro filho</source>
        <translation>Goes down through the first child</translation>
    </message>
    <message>
        <source>Desce pelo último filho</source>
        <translation>Goes down through the last child</translation>
    </message>
    <message>
        <source>%1: desce à esquerda</source>
        <translation>%1: goes down to the left</translation>
    </message>
    <message>
        <source>%1: desce à direita</source>
        <translation>%1: goes down to the right</translation>
    </message>
    <message>
        <source>Última folha: %1</source>
        <translation>Last leaf: %1</translation>
    </message>
    <message>
        <source>Primeira folha: %1</source>
        <translation>First leaf: %1</translation>
    </message>
    <message>
        <source>%1 está na raiz: é a menor chave</source>
        <translation>%1 is at the root: it is the smallest key</translation>
    </message>
    <message>
        <source>%1 está na última posição</source>
        <translation>%1 is in the last position</translation>
    </message>
    <message>
        <source>%1 é a maior chave</source>
        <translation>%1 is the largest key</translation>
    </message>
    <message>
        <source>%1 é a menor chave</source>
        <translation>%1 is the smallest key</translation>
    </message>
    <message>
        <source>%1 é a maior chave, na última folha</source>
        <translation>%1 is the largest key, in the last leaf</translation>
    </message>
    <message>
        <source>%1 é a menor chave, na primeira folha</source>
        <translation>%1 is the smallest key, in the first leaf</translation>
    </message>
    <message>
        <source>%1: à direita não há nó; é a maior chave</source>
        <translation>%1: there is no node on the right; it is the largest key</translation>
    </message>
    <message>
        <source>%1: à esquerda não há nó; é a menor chave</source>
        <translation>%1: there is no node on the left; it is the smallest key</translation>
    </message>
    <message>
        <source>Coloca %1 na folha: %2</source>
        <translation>Puts %1 in the leaf: %2</translation>
    </message>
    <message>
        <source>Retira %1 da folha: %2</source>
        <translation>Removes %1 from the leaf: %2</translation>
    </message>
    <message>
        <source>Caso 1 — %1 está numa folha: retira, fica %2</source>
        <translation>Case 1 — %1 is in a leaf: removes it, giving %2</translation>
    </message>
    <message>
        <source>%1 aparece %2</source>
        <translation>%1 appears %2</translation>
    </message>
    <message>
        <source>Segue a ligação para a folha %1</source>
        <translation>Follows the link to the leaf %1</translation>
    </message>
</context>
<context>
    <name>LinhaDeComando</name>
    <message>
        <source>quelvo: idioma desconhecido em --idioma: &quot;%1&quot; (pt ou en)</source>
        <translation>quelvo: unknown language in --idioma: &quot;%1&quot; (pt or en)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Abrir ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar Como ... </source>
        <translation>Save As ... </translation>
    </message>
    <message>
        <source>&amp;Exportar Figura ...</source>
        <translation>&amp;Export Figure ...</translation>
    </message>
    <message>
        <source>Exportar Figura com &amp;Fundo ...</source>
        <translation>Export Figure with &amp;Background ...</translation>
    </message>
    <message>
        <source>Copiar Figura</source>
        <translation>Copy Figure</translation>
    </message>
    <message>
        <source>Exportar &amp;Passos ...</source>
        <translation>Export &amp;Steps ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <source>&amp;Visualizar Impressão</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>A&amp;brir Sessão ...</source>
        <translation>Open Sess&amp;ion ...</translation>
    </message>
    <message>
        <source>Salvar &amp;Sessão ...</source>
        <translation>Save Sessi&amp;on ...</translation>
    </message>
    <message>
        <source>Fechar Janela</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>&amp;Tipos</source>
        <translation>&amp;Trees</translation>
    </message>
    <message>
        <source>Árvore de &amp;Busca Binária</source>
        <translation>&amp;Binary Search Tree</translation>
    </message>
    <message>
        <source>Árvore &amp;Verde-Amarela</source>
        <translation>&amp;Green-Yellow (Red-Black) Tree</translation>
    </message>
    <message>
        <source>&amp;Heap</source>
        <translation>&amp;Heap</translation>
    </message>
    <message>
        <source>&amp;Prefix Code Tree (Huffman&apos;s algorithm)</source>
        <translation>&amp;Prefix Code Tree (Huffman&apos;s Algorithm)</translation>
    </message>
    <message>
        <source>B-&amp;Tree</source>
        <translation>B-&amp;Tree</translation>
    </message>
    <message>
        <source>Árvore &amp;AVL</source>
        <translation>&amp;AVL Tree</translation>
    </message>
    <message>
        <source>Á&amp;rvore B+ ...</source>
        <translation>B+ T&amp;ree ...</translation>
    </message>
    <message>
        <source>Árvore &amp;Splay</source>
        <translation>&amp;Splay Tree</translation>
    </message>
    <message>
        <source>Tr&amp;eap</source>
        <translation>Tr&amp;eap</translation>
    </message>
    <message>
        <source>&amp;Manter as Chaves</source>
        <translation>&amp;Keep the Keys</translation>
    </message>
    <message>
        <source>&amp;Operações</source>
        <translation>&amp;Operations</translation>
    </message>
    <message>
        <source>Inserção</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Deleção</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sucessor</source>
        <translation>Successor</translation>
    </message>
    <message>
        <source>Antecessor</source>
        <translation>Predecessor</translation>
    </message>
    <message>
        <source>&amp;Primeiro</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>&amp;Ultimo</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>Em &amp;Todas as Janelas</source>
        <translation>In &amp;All Windows</translation>
    </message>
    <message>
        <source>Mostrar &amp;Violação</source>
        <translation>Show &amp;Violation</translation>
    </message>
    <message>
        <source>Tabela de &amp;Códigos</source>
        <translation>&amp;Code Table</translation>
    </message>
    <message>
        <source>Descrever Árvore</source>
        <translation>Describe Tree</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Desfazer &amp;Em Todas as Janelas</source>
        <translation>Undo in All &amp;Windows</translation>
    </message>
    <message>
        <source>Gerar Chaves ...</source>
        <translation>Generate Keys ...</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Largura Arvore</source>
        <translation>Tree &amp;Width</translation>
    </message>
    <message>
        <source>Desativa Arvores Tim&amp;bradas</source>
        <translation>Hide the &amp;Background Picture</translation>
    </message>
    <message>
        <source>A&amp;justar Largura</source>
        <translation>&amp;Fit Width</translation>
    </message>
    <message>
        <source>&amp;Mostrar Passos</source>
        <translation>Show &amp;Steps</translation>
    </message>
    <message>
        <source>&amp;Cores</source>
        <translation>&amp;Colors</translation>
    </message>
    <message>
        <source>&amp;Padrão</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>&amp;Alto Contraste</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>&amp;Tamanho das Chaves</source>
        <translation>&amp;Key Size</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>12&amp;5 %</source>
        <translation>12&amp;5%</translation>
    </message>
    <message>
        <source>15&amp;0 %</source>
        <translation>15&amp;0%</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Português</source>
        <translation>&amp;Português</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Exercícios</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <source>&amp;Novo Exercício ...</source>
        <translation>&amp;New Exercise ...</translation>
    </message>
    <message>
        <source>Abrir &amp;Código ...</source>
        <translation>Open &amp;Code ...</translation>
    </message>
    <message>
        <source>&amp;Folha para Imprimir ...</source>
        <translation>Printable &amp;Sheet ...</translation>
    </message>
    <message>
        <source>&amp;Janelas</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Lado a Lado</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Em &amp;Cascata</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Comparar &amp;Tipos</source>
        <translation>Compare &amp;Kinds</translation>
    </message>
    <message>
        <source>&amp;Entrada de Dados</source>
        <translation>&amp;Data Entry</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Conteúdo</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Sobre ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>Ativa Arvores Tim&amp;bradas</source>
        <translation>Show the &amp;Background Picture</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>Tipos</name>
    <message>
        <source>Arvore de Busca Binaria (%i) </source>
        <translation>Binary Search Tree (%i) </translation>
    </message>
    <message>
        <source>Arvore Verde-Amarela (%i) </source>
        <translation>Green-Yellow Tree (%i) </translation>
    </message>
    <message>
        <source>Heap (%i) </source>
        <translation>Heap (%i) </translation>
    </message>
    <message>
        <source>Prefix Code Tree (%i) </source>
        <translation>Prefix Code Tree (%i) </translation>
    </message>
    <message>
        <source>B-Tree GM=%i (%i)</source>
        <translation>B-Tree t=%i (%i)</translation>
    </message>
    <message>
        <source>Árvore AVL (%i)</source>
        <translation>AVL Tree (%i)</translation>
    </message>
    <message>
        <source>Árvore B+ GM=%i (%i)</source>
        <translation>B+ Tree t=%i (%i)</translation>
    </message>
    <message>
        <source>Árvore Splay (%i)</source>
        <translation>Splay Tree (%i)</translation>
    </message>
    <message>
        <source>Treap (%i)</source>
        <translation>Treap (%i)</translation>
    </message>
</context>
</TS>

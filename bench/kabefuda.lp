% The four rules as a plain answer-set program, the baseline for scripts/bench-solve.sh.
% Facts from `composer facts FILE`: cell(R,C,Room), clue(Room,N), linecell(Line,R,C) (a room's
% row or column with the cell just outside at each end; all yellow would be a run across three
% rooms).
{ green(R,C) } :- cell(R,C,_).
yellow(R,C) :- cell(R,C,_), not green(R,C).

% Each clue counts the greens of its room.
:- clue(K,N), #count { R,C : green(R,C), cell(R,C,K) } != N.

% No two greens share a side.
:- green(R,C), green(R,C+1).
:- green(R,C), green(R+1,C).

% No yellow run spans three rooms.
broken(L) :- linecell(L,R,C), green(R,C).
:- linecell(L,_,_), not broken(L).

% All yellow cells are connected: reached from one chosen yellow cell.
{ root(R,C) : yellow(R,C) } = 1 :- yellow(_,_).
reach(R,C) :- root(R,C).
reach(R2,C2) :- reach(R,C), yellow(R2,C2), |R-R2| + |C-C2| = 1, cell(R,C,_).
:- yellow(R,C), not reach(R,C).

#show green/2.

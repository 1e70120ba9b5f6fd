# An extra told in two parts, which the saved stories list under one title.
== 1_fest_1 kind=extra chara=1 parent=1_fest group=汐燈祭之夜 title=前夜 preview=燈籠要從塔頂一路掛下來。
@bgm daily
@bg lighthouse_dusk
予澄 se：明天就是汐燈祭。燈籠要從塔頂一路掛到門口。
我：一百二十八階，每一階都掛？
予澄 sm：每一階。妳幫我數，我來掛。

== 1_fest_2 kind=extra chara=1 parent=1_fest group=汐燈祭之夜 title=當晚 preview=整座燈塔亮成一串光。
@bgm tender
@bg harbour_night
我：從港口看過去，燈塔像一串糖葫蘆。
予澄 fsm：……這個比喻，我大概會記很久。
予澄 shy：下次的祭典，也一起從這裡看吧。

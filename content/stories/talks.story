== 1_talk_1 kind=talk chara=1 parent=1_talks title=燈油的味道 preview=燈塔裡總有一股淡淡的味道。
@bgm tender
@bg lighthouse_day
予澄 no：這是燈油。現在早就不用了，味道卻一直留著。
我：我很喜歡這個味道。
予澄 sm：……是嗎。那就不打掃那個角落了。

== 1_talk_2 kind=talk chara=1 parent=1_talks title=樓梯 preview=一百二十八階。
@bgm tender
@bg lighthouse_dusk
予澄 se：一百二十八階。每天上下兩次。
我：不累嗎？
予澄 sm：今天多了一個人陪我數，就不累。

== 1_talk_3 kind=talk chara=1 parent=1_talks title=霧笛 preview=起霧的早晨。
@bgm night
@bg harbour_night
@se horn
予澄 no：起霧的時候，霧笛會一直響。
予澄 shy：……妳別怕。我在上面看著。

== 2_talk_1 kind=talk chara=2 parent=2_talks title=書籤 preview=夾在舊書裡的東西。
@bgm daily
@bg bookshop_day
知言 sur：這張書籤……是妳的字。
我：八年前的我，寫了什麼？
知言 sm：「下次再一起讀完」。我一直等著。

== 2_talk_2 kind=talk chara=2 parent=2_talks title=打烊以後 preview=店裡只剩一盞燈。
@bgm night
@bg bookshop_night
知言 no：打烊以後的書店，最適合講故事。
知言 shy：……今天的主角，是妳。

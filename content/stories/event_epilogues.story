== 7_evep kind=extra chara=7 title=燈會之後 preview=燈籠收起來了，船塢裡卻多了一盞。
@bgm tender
@bg harbour_dusk
程野 no：燈會的燈都拆完了。剩下這一盞，是我自己做的。
我：骨架是船板的木頭？
程野 shy：……邊角料而已。掛在妳郵局門口，晚上回去才看得見路。
--
@bg harbour_night
那盞燈一直亮到了秋天。
程野 sm：壞了就拿來。我說過，我什麼都修得好。

== 7_evdg kind=extra chara=7 title=燈會之後（試讀） preview=船塢裡多了一盞燈。
@bgm tender
@bg harbour_dusk
程野 no：燈會的燈都拆完了。剩下這一盞……
程野 shy：想知道是給誰的？那就來船塢看看吧。

== 3_evep kind=extra chara=3 title=第一百個麵包 preview=麵包店的新招牌上，寫著兩個人的名字。
@bgm daily
@bg street_day
以陽 fsm：今天是第一百個海鹽麵包！師父的味道，終於烤出來了。
我：那這一個要賣給誰？
以陽 shy：非賣品。……送給每天都來試吃的人。

== 10_evep kind=extra chara=10 title=最後一封 preview=新手郵差的最後一趟，收件人寫著妳的名字。
@bgm tender
@bg post_day
曉帆 shy：這封……是我自己寄的。別在我面前拆！
我：郵戳是今天的。
曉帆 fsm：因為我想親手送到嘛！

== 4_evep kind=extra chara=4 title=返航 preview=末班船靠岸時，甲板上多了一張椅子。
@bgm tender
@bg harbour_night
韓嶼 no：末班船。這張椅子，只有一位乘客能坐。
我：船長的規矩？
韓嶼 sm：我的規矩。

== 5_evep kind=extra chara=5 title=長椅上的毯子 preview=診所的燈熄了，長椅上還留著一條毯子。
@bgm tender
@bg garden_dusk
景初 no：最後一位病人走了。妳還在等我？
我：醫生說過，今晚要早點休息。
景初 shy：……那就一起走回去。這是醫囑，也是我的私心。

== 8_evep kind=extra chara=8 title=最後一行 preview=空白的五線譜，最後一行寫著妳的名字。
@bgm night
@bg cafe_night
夜舟 no：曲子寫完了。只差一個名字。
我：叫什麼呢？
夜舟 sm：就用妳的名字。這樣每次彈，妳都會在。

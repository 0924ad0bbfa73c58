if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function _d=%foncnum_lire()
    _x1=zeros(1,3);
    _x1(1:3)=[ -1 0 1 ];
    _y1=zeros(1,3);
    _y1(1:3)=[ 0.1 1 1e-20 ];
    _x2=zeros(1,4);
    _x2(1:4)=[ 0 0.25 0.5 0.75 ];
    _y2=zeros(1,4);
    _y2(1:4)=[ -0 %nan %inf 0.3333333333333333 ];
    _d=list(_x1,_y1,_x2,_y2);
  endfunction
  function _s=%foncnum_figure(_d)
    if getscilabmode()<>"NWNI" then
      scf();
      gcf().anti_aliasing="4x";
      _a=gca();
      try
        _x=_d(1);
        _y=_d(2);
        _m=~isinf(_x)&~isinf(_y)&_y>0;
        if or(_m) then
          plot2d(_x(_m),_y(_m),logflag="nl");
        else
          plot2d(%nan,%nan,logflag="nl");
        end
        _h(1)=gce().children(1);
        _h(1).foreground=color(31,119,180);
        _h(1).thickness=2;
        _x=_d(3);
        _y=_d(4);
        _m=~isinf(_x)&~isinf(_y)&_y>0;
        if or(_m) then
          plot2d(_x(_m),_y(_m),logflag="nl");
        else
          plot2d(%nan,%nan,logflag="nl");
        end
        _h(2)=gce().children(1);
        _h(2).foreground=color(255,127,14);
        _h(2).line_mode="off";
        _h(2).mark_mode="on";
        _h(2).mark_style=9;
        _h(2).mark_foreground=_h(2).foreground;
        _l=emptystr(2,1);
        _t="1/(1+25x²)";
        _l(1)=_t;
        _t="nœuds";
        _l(2)=_t;
        legend(_h,_l,"in_lower_right");
        _t="Phénomène de Runge";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y = f(x)";
        _a.y_label.text=_t;
        _a.data_bounds=[-1,0.001;1,2];
        _a.tight_limits="on";
        _a.x_ticks=tlist(["ticks","locations","labels"],[-1;-0.5;0;0.5;1],["-1";"-0.5";"0";"0.5";"1"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[0.001;0.01;0.1;1],["10⁻³";"10⁻²";"10⁻¹";"10⁰"]);
      catch
        warning("foncnum : la figure n''a pas pu être dessinée : "+lasterror());
      end
    end
    _s=list(struct("x",_d(1),"y",_d(2)),struct("x",_d(3),"y",_d(4)));
  endfunction
  try
    %foncnum_d=%foncnum_lire();
    %foncnum_d=%foncnum_figure(%foncnum_d);
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_lire %foncnum_figure %foncnum_d %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  [f,n3]=%foncnum_d(:);
  clear %foncnum_lire %foncnum_figure %foncnum_d;
end
